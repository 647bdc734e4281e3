// The installed package in Jest's default configuration (CommonJS, babel-jest, its
// own module registry and globals): required by its name, refusing operations
// before init(), then computing the library's bits.
const { fromRows, init, inverse, TarnvellError } = require("tarnvell");

const a = fromRows([[4, 7], [2, 6]]);

test("an operation before init() throws not-initialized", () => {
    expect(() => inverse(a)).toThrow(expect.objectContaining({ name: "TarnvellError", code: "not-initialized" }));
});

test("after init(): the library's inverse and its failures", async () => {
    await init();
    expect(Array.from(inverse(a).data)).toEqual([0.6000000000000001, -0.2, -0.7000000000000001, 0.4]);
    let failure;
    try {
        inverse(fromRows([[1, 2], [2, 4]]));
    } catch (error) {
        failure = error;
    }
    expect(failure).toBeInstanceOf(TarnvellError);
    expect(failure.code).toBe("singular");
});
