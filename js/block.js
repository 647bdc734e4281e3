// The block of the module's memory that a call copies its operands into, followed
// by room for its result. Calls of up to the kept block's doubles share that one,
// a static block of the module's (module/kept_block.cpp), so small calls allocate
// nothing; a larger call takes a block of its own, which release() frees. A call
// runs no code of its caller's while it holds a block, so no two calls share the
// kept one at once.
//
// The memory may grow at any allocation, the C interface's included, which
// replaces wasm.HEAPF64: put() and get() read it afresh.
import { fail, OUT_OF_MEMORY } from "./errors.js";
import { wasm as imported } from "./module.js";
import { copyInto, MAX_DOUBLES } from "./operands.js";

// The module as a constant of this file: the JIT folds it into the calls, which an
// imported binding it does not, and the copy loops then take half the time.
const wasm = imported;

function allocate(doubles) {
    if (doubles > MAX_DOUBLES)
        fail(OUT_OF_MEMORY);
    const block = wasm._malloc(doubles * 8);
    if (block === 0)
        fail(OUT_OF_MEMORY);
    return block;
}

// The kept block's address and size, read from the module by the first call.
let kept = 0;
let keptDoubles = 0;

function keep() {
    kept = wasm._tarnvell_module_kept_block();
    keptDoubles = wasm._tarnvell_module_kept_doubles();
}

/** The address of a block of doubles doubles, at least one; throws out-of-memory
 *  when the allocator cannot give one, leaving the module as it was. Every block
 *  taken must be released, whatever throws meanwhile. */
export function take(doubles) {
    if (kept === 0)
        keep();
    return doubles > keptDoubles ? allocate(doubles) : kept;
}

/** Gives back a block that take() gave. */
export function release(block) {
    if (block !== kept)
        wasm._free(block);
}

// Up to this many doubles a loop copies faster than the built-in set(), whose
// fixed cost is that of a few dozen elements.
const LOOP_COPY_MAX = 64;

/** Copies the length doubles of the Float64Array x to the module's memory at the
 *  address. */
export function put(x, length, address) {
    const heap = wasm.HEAPF64, at = address >>> 3;
    if (length > LOOP_COPY_MAX)
        return heap.set(x, at);
    for (let k = 0; k < length; ++k)
        heap[at + k] = x[k];
}

/** Copies length doubles of the module's memory at the address into the
 *  Float64Array out, from its start. */
export function get(out, address, length) {
    const heap = wasm.HEAPF64, at = address >>> 3;
    if (length > LOOP_COPY_MAX)
        return copyInto(out, heap.subarray(at, at + length));
    for (let k = 0; k < length; ++k)
        out[k] = heap[at + k];
}

/** The double in the module's memory at the address. */
export const getOne = (address) => wasm.HEAPF64[address >>> 3];

/** The int in the module's memory at the address. */
export const getInt = (address) => wasm.HEAP32[address >>> 2];

/** Copies the length ints of the Int32Array x to the module's memory at the
 *  address. */
export function putInts(x, length, address) {
    const heap = wasm.HEAP32, at = address >>> 2;
    for (let k = 0; k < length; ++k)
        heap[at + k] = x[k];
}

/** The length ints of the module's memory at the address, in a new Int32Array. */
export const getInts = (address, length) => wasm.HEAP32.slice(address >>> 2, (address >>> 2) + length);

/** The length doubles of the module's memory at the address, in a new
 *  Float64Array. */
export const getNew = (address, length) => wasm.HEAPF64.slice(address >>> 3, (address >>> 3) + length);
