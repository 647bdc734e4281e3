// What every consumer of the installed package runs, in Node, in a page and in a
// module Worker, bundled and not: a few operations against the x86-64 library's
// bits for the same operands (written here as the 64-bit patterns), the
// factorizations among them, a failure's code and message, a batched call against
// single ones, and an inverse in place. Returns the list of what differs, empty
// when all is well.
const expected = {
    inverse: "401dd75d75d75d73 c012186186186183 c026cde233788cdc 4011c71c71c71c6e c00aaaaaaaaaaaa6 " +
             "c0192f684bda12f2 bfee79e79e79e796 3ff6db6db6db6db3 4008208208208205",
    product: "bfb5c28f5c28f5c4 3fd28f5c28f5c290 3fe2a3d70a3d70a4 bfe9c28f5c28f5c3 3ff9851eb851eb86 " +
             "3fd9c28f5c28f5c2 3fd051eb851eb852 bfddc28f5c28f5c2 3fc23d70a3d70a3d",
    solveByInverse: "c00575d75d75d756 400d86186186185c 401ade233788cddc",
    solve: "c00575d75d75d757 400d86186186185d 401ade233788cddf",
    detSlogdet: "bfb83126e978d501 bff0000000000000 c002df8ce3c1dbff",
    cholesky: "3fee0faf70db66bc 3fbdf9e26f163f46 3fe1e22b73ba5d06 0000000000000000 3ff584c2b44649ee " +
              "bfe28281f96967a9 0000000000000000 0000000000000000 3fb325dacd96346b",
    lstsq: "3ffac6786b759dbd 3fe9a6b9a0daf9f1 3fd027732291d9af",
    qr: "bfbb4042367150d0 bfd108296206d280 bfeea84a7d3f7ae6 3fe05bd9790a8c9f bfeaea0598f1144e 3fc6a2503b4010f0 " +
        "bfee0faf70db66bd 0000000000000000 bfbdf9e26f163f40 3ff584c2b44649ed",
    luFactor: "3feccccccccccccd 3fd1c71c71c71c72 3fbc71c71c71c71d 3fd6666666666666 bff327d27d27d27e " +
              "bfe1aba817c23a35 3fdccccccccccccd 3fde666666666666 bfb673b472845604 4000000000000000 " +
              "3ff0000000000000 4000000000000000",
    multiplyVector: "3ffd9a027525460b c0079916872b020d 3fe73a92a3055326",
    dotNormCosine: "c0031073c7bf8e68 40042d4f9f40a611 bfdd8ab1a078ae4e",
};

function bits(values) {
    const view = new DataView(new ArrayBuffer(8));
    return Array.from(values, (x) => {
        view.setFloat64(0, x);
        return view.getBigUint64(0).toString(16).padStart(16, "0");
    }).join(" ");
}

export function check(tarnvell) {
    const { fromRows, multiply, inverse, inverseInto, solve, solveByInverse, dot, norm, cosine, inverseMany, det, slogdet,
            cholesky, lstsq, qr, luFactor, luSolve, TarnvellError } = tarnvell;
    const a = fromRows([[0.1, 0.7, -0.3], [0.25, -1.1, 0.6], [0.9, 0.35, 0.45]]);
    const b = new Float64Array([0.3, -0.7, 1.9]);
    const c = new Float64Array([1e-3, 2.5, -1 / 3]);
    const got = {
        inverse: bits(inverse(a).data),
        product: bits(multiply(a, a).data),
        solveByInverse: bits(solveByInverse(a, b)),
        solve: bits(solve(a, b)),
        detSlogdet: bits([det(a), slogdet(a).sign, slogdet(a).logAbsDet]),
        // a^T a: a's data read by rows is a^T.
        cholesky: bits(cholesky(multiply({ rows: 3, cols: 3, data: a.data, order: "row" }, a)).data),
        lstsq: (({ x, residuals }) => bits([...x, ...residuals]))(lstsq({ rows: 3, cols: 2, data: a.data.subarray(0, 6) }, b)),
        qr: (({ q, r }) => bits([...q.data, ...r.data]))(qr({ rows: 3, cols: 2, data: a.data.subarray(0, 6) })),
        luFactor: (({ lu, pivots }) => bits([...lu.data, ...pivots]))(luFactor(a)),
        multiplyVector: bits(multiply(a, c)),
        dotNormCosine: bits([dot(b, c), norm(c), cosine(b, c)]),
    };
    const differing = Object.keys(expected).filter((name) => got[name] !== expected[name])
                          .map((name) => `${name}: ${got[name]}`);
    try {
        inverse(fromRows([[1, 2], [2, 4]]));
        differing.push("a singular inverse threw nothing");
    } catch (error) {
        if (!(error instanceof TarnvellError) || error.code !== "singular" || error.message !== "Division the line by zero")
            differing.push(`a singular inverse threw ${error}`);
    }
    if (bits(inverseMany(3, new Float64Array([...a.data, ...a.data])).subarray(9)) !== expected.inverse)
        differing.push("inverseMany differs from inverse");
    if (bits(luSolve(luFactor(a), b)) !== expected.solve)
        differing.push("luSolve of luFactor differs from solve");
    const inPlace = a.data.slice();
    if (bits(inverseInto({ rows: 3, cols: 3, data: inPlace }, inPlace)) !== expected.inverse)
        differing.push("inverseInto in place differs from inverse");
    return differing;
}
