// TypeScript compiled to CommonJS (tsc writes out/consumer.cjs, which Node runs):
// the package's CommonJS entry through its declarations for it, index.d.cts.
import { fromRows, init, inverse, TarnvellError, version } from "tarnvell";

async function main(): Promise<void> {
    await init();
    const data: Float64Array<ArrayBuffer> = inverse(fromRows([[4, 7], [2, 6]])).data;
    const expected = [0.6000000000000001, -0.2, -0.7000000000000001, 0.4];
    if (data.length !== expected.length || data.some((x, k) => x !== expected[k]))
        throw new Error(`other bits: ${Array.from(data)}`);
    try {
        inverse(fromRows([[0]]));
        throw new Error("a singular inverse threw nothing");
    } catch (error) {
        if (!(error instanceof TarnvellError) || error.code !== "singular")
            throw error;
    }
    console.log(`tarnvell ${version()} from CommonJS TypeScript: the library's bits`);
}

main().catch((error: unknown) => {
    console.error(error);
    throw error;
});
