// The block of the module's memory that a call copies its operands into, followed
// by room for its result. Calls of up to KEPT_DOUBLES doubles share one block kept
// for the module's life, so small calls allocate nothing; a larger call takes a
// block of its own, which release() frees. A call runs no code of its caller's
// while it holds a block, so no two calls share the kept one at once.
//
// The memory may grow at any allocation, the C interface's included, which
// replaces wasm.HEAPF64: put() and get() read it afresh.
import { fail, OUT_OF_MEMORY } from "./errors.js";
import { wasm as imported } from "./module.js";
import { copyInto, MAX_DOUBLES } from "./operands.js";

// The module as a constant of this file: the JIT folds it into the calls, which an
// imported binding it does not, and the copy loops then take half the time.
const wasm = imported;

// 8 KiB: the operands and result of a 16 x 16 product, inverse or system.
const KEPT_DOUBLES = 1024;

function allocate(doubles) {
    if (doubles > MAX_DOUBLES)
        fail(OUT_OF_MEMORY);
    const block = wasm._malloc(doubles * 8);
    if (block === 0)
        fail(OUT_OF_MEMORY);
    return block;
}

const kept = allocate(KEPT_DOUBLES);

/** The address of a block of doubles doubles, at least one; throws out-of-memory
 *  when the allocator cannot give one, leaving the module as it was. Every block
 *  taken must be released, whatever throws meanwhile. */
export const take = (doubles) => (doubles <= KEPT_DOUBLES ? kept : allocate(doubles));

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
