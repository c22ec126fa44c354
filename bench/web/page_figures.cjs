// The page's first frame and idle CPU in headless Chromium as a phone
// (390x844, device scale 3, touch), against a bare page that draws one
// canvas frame (bare.html), A and B alternating, the median of the pairs.
//   NODE_PATH=<browser test modules> node bench/web/page_figures.cjs [PAIRS]
// (bench/web/run.sh sets it up.) Each load gets a fresh browser context, so
// nothing comes from the cache.
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "../..");
const site = path.join(root, "build/web");
const pairs = Number(process.argv[2] || 10);
const idleSeconds = 5;
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream" };

function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = name === "/bare.html" ? path.join(__dirname, "bare.html")
                                       : path.join(site, name === "/" ? "index.html" : name);
    if (!file.startsWith(site) && !file.startsWith(__dirname)) return res.writeHead(403).end();
    fs.readFile(file, (err, data) => {
      if (err) return res.writeHead(404).end();
      res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
      res.end(data);
    });
  });
  return new Promise((ok) => server.listen(0, "127.0.0.1", () => ok(server)));
}

async function measure(browser, url, firstFrame) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.goto(url, { waitUntil: "load" });
  await page.waitForFunction(firstFrame, { timeout: 30000, polling: 10 });
  const first = await page.evaluate(firstFrame);
  await new Promise((r) => setTimeout(r, 3000));  // the menu's panels come in and settle
  const before = (await page.metrics()).TaskDuration;
  await new Promise((r) => setTimeout(r, idleSeconds * 1000));
  const after = (await page.metrics()).TaskDuration;
  await context.close();
  return { first, cpu: (after - before) / idleSeconds };
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

(async () => {
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-dev-shm-usage", "--mute-audio"],
  });
  const game = [], bare = [];
  for (let i = 0; i < pairs; ++i) {
    bare.push(await measure(browser, base + "/bare.html", () => window.bareFirstFrame));
    game.push(await measure(browser, base + "/", () => window.Module && Module.vajehFirstFrame));
    process.stderr.write(`pair ${i + 1}/${pairs}: game ${game[i].first.toFixed(0)} ms, ` +
                         `bare ${bare[i].first.toFixed(0)} ms\n`);
  }
  await browser.close();
  server.close();
  const ms = (xs) => median(xs.map((x) => x.first)).toFixed(0);
  const cpu = (xs) => (100 * median(xs.map((x) => x.cpu))).toFixed(2);
  console.log(`first frame (ms after navigation start), median of ${pairs}: game ${ms(game)}, bare page ${ms(bare)}`);
  console.log(`idle CPU over ${idleSeconds} s (% of one core), median of ${pairs}: game ${cpu(game)}, bare page ${cpu(bare)}`);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
