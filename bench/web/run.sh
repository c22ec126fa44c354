#!/usr/bin/env bash
# The page's figures (docs/web.md): builds the page, prints what each of its
# files weighs as served (gzip -9 and brotli), then measures it against a
# bare page in headless Chromium (page_figures.cjs).
#   bench/web/run.sh [ROUNDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
"$root/scripts/setup.sh" browser
"$root/web" --build-only
modules="$("$root/scripts/browser-modules.sh")"
cd "$root/build/web"
node -e '
const fs = require("fs"), zlib = require("zlib");
let gzip = 0, br = 0;
const first = fs.readdirSync(".").filter((f) => /^(index\.html|vajeh\.)/.test(f));
for (const f of first) {
  const d = fs.readFileSync(f);
  const g = zlib.gzipSync(d, { level: 9 }).length;
  const b = zlib.brotliCompressSync(d, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  gzip += g, br += b;
  console.log(`${f}: ${d.length} bytes, ${g} gzip -9, ${b} brotli`);
}
console.log(`before the first frame: ${gzip} bytes gzip -9, ${br} brotli`);
let pictures = 0, count = 0;
for (const f of fs.readdirSync("pictures")) pictures += fs.statSync("pictures/" + f).size, ++count;
console.log(`${count} level pictures (WebP, fetched as shown): ${pictures} bytes`);'
NODE_PATH="$modules" node "$root/bench/web/page_figures.cjs" "${1:-10}"
