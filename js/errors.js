// The package's failures: the C interface's statuses, each with its code name and
// the C interface's message for it, and the package's own "not-initialized".
import { isLoaded, wasm } from "./module.js";

/** The code of each status of the C interface, at the status's value (0 is
 *  success). js/test/codes.test.js checks the list against the C header and the
 *  declarations' TarnvellErrorCode. */
export const statusCodes = [undefined, "singular", "not-square", "sizes", "too-large", "out-of-memory",
                            "internal-error", "not-positive-definite", "rank-deficient"];
export const SINGULAR = 1;
export const NOT_SQUARE = 2;
export const SIZES = 3;
export const TOO_LARGE = 4;
export const OUT_OF_MEMORY = 5;
export const NOT_POSITIVE_DEFINITE = 7;
export const RANK_DEFICIENT = 8;

/** A failure of an operation: `code` names it, `message` is the C interface's text;
 *  a batched call's failure gives the failing matrix's `index`. */
export class TarnvellError extends Error {
    constructor(code, message, index) {
        super(message);
        this.name = "TarnvellError";
        this.code = code;
        if (index !== undefined)
            this.index = index;
    }
}

/** Throws the TarnvellError of a status other than success; index is the failing
 *  matrix's in a batched call. */
export function fail(status, index) {
    throw new TarnvellError(statusCodes[status], wasm.UTF8ToString(wasm._tarnvell_status_message(status)), index);
}

/** Throws the failure of a status other than success, without an index. */
export const check = (status) => status === 0 || fail(status);

// The statuses of a batched call that give the failing matrix's index.
const matrixFailures = [SINGULAR, NOT_POSITIVE_DEFINITE, RANK_DEFICIENT];

/** Throws the failure of a batched call's status other than success, with the
 *  index that getIndex() reads when the status is a matrix's failure. */
export const checkBatch = (status, getIndex) =>
    status === 0 || fail(status, matrixFailures.includes(status) ? getIndex() : undefined);

function failNotInitialized() {
    throw new TarnvellError("not-initialized",
                            "tarnvell is not initialized: await init() or call initSync(bytes) before any operation");
}

/** Throws "not-initialized" unless the module is loaded: every operation's first
 *  step. */
export const ready = () => isLoaded() || failNotInitialized();
