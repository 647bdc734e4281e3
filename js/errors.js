// The package's failures: the C interface's status codes, each with its code name
// and the C interface's message for it.
import { wasm } from "./module.js";

const statusCodes = [undefined, "singular", "not-square", "sizes", "too-large", "out-of-memory", "internal-error"];
export const SINGULAR = 1;
export const NOT_SQUARE = 2;
export const SIZES = 3;
export const TOO_LARGE = 4;
export const OUT_OF_MEMORY = 5;
const messages = statusCodes.map((_, status) => wasm.UTF8ToString(wasm._tarnvell_status_message(status)));

/** A failure of an operation: `code` names it, `message` is the C interface's text. */
export class TarnvellError extends Error {
    constructor(code, message) {
        super(message);
        this.name = "TarnvellError";
        this.code = code;
    }
}

// Throws the TarnvellError of a status other than success.
export function fail(status) {
    throw new TarnvellError(statusCodes[status], messages[status]);
}
