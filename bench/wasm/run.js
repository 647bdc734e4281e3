// node --no-experimental-fetch --no-liftoff run.js SIMD_MODULE SCALAR_MODULE [REPETITIONS]
// Loads the SIMD and the scalar build of the benchmark module (node_bench.js) into
// one Node process and runs each case in both, alternating, REPETITIONS times
// (default 5); prints per case the median and the range of GFLOP/s, counting 2n^3
// operations for a product and for an inverse, then the ratios the targets name. --no-liftoff makes V8 compile
// everything with its optimising tier at once, rather than run a long first call
// in its baseline tier.
"use strict";
const path = require("path");

async function main() {
  const [simdPath, scalarPath, repetitionsText] = process.argv.slice(2);
  const repetitions = Number(repetitionsText || 5);
  const builds = {
    simd: await require(path.resolve(simdPath))(),
    scalar: await require(path.resolve(scalarPath))(),
  };
  const cases = [];
  for (const n of [64, 256, 1024])
    cases.push({ name: "product", n, call: (m) => 2 * n ** 3 / m._product_seconds(n) });
  for (const n of [256, 1024])
    cases.push({ name: "inverse", n, call: (m) => 2 * n ** 3 / m._inverse_seconds(n) });
  const rates = {};
  const record = (key, value) => (rates[key] = rates[key] || []).push(value / 1e9);
  for (let r = 0; r < repetitions; ++r) {
    record("limit 128-bit simd", builds.simd._limit_flops_per_second(1.0000001, 1e-9));
    for (const c of cases)
      for (const build of ["simd", "scalar"])
        record(`${c.name} n=${c.n} ${build}`, c.call(builds[build]));
  }
  const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
  console.log("case | median GFLOP/s | min | max");
  for (const [key, values] of Object.entries(rates))
    console.log(`${key} | ${median(values).toFixed(3)} | ${Math.min(...values).toFixed(3)} | ${Math.max(...values).toFixed(3)}`);
  // Ratios of rates measured next to each other, one per repetition: on a shared
  // host they vary less than the rates themselves.
  const ratio = (label, top, bottom) => {
    const values = rates[top].map((v, r) => v / rates[bottom][r]);
    console.log(`${label} | ${median(values).toFixed(2)} | ${Math.min(...values).toFixed(2)} | ${Math.max(...values).toFixed(2)}`);
  };
  console.log("ratio | median | min | max");
  for (const n of [64, 256, 1024]) {
    ratio(`product n=${n} simd / limit`, `product n=${n} simd`, "limit 128-bit simd");
    ratio(`product n=${n} simd / scalar`, `product n=${n} simd`, `product n=${n} scalar`);
  }
  for (const n of [256, 1024]) {
    ratio(`inverse n=${n} simd / product simd`, `inverse n=${n} simd`, `product n=${n} simd`);
    ratio(`inverse n=${n} simd / scalar`, `inverse n=${n} simd`, `inverse n=${n} scalar`);
  }
  console.log(`checksums ${builds.simd._result_checksum()} ${builds.scalar._result_checksum()}`);
}

main();
