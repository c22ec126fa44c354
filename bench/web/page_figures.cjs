// The page's figures in headless Chromium as a phone (390x844, device scale
// 3, touch), each against a bare page that draws one canvas frame
// (bare.html), the two alternating, the median of the rounds:
//   - the first frame and the bytes before it, on a fresh profile, at full
//     speed and through Chromium's network emulation at 1.6 Mbit/s + 150 ms
//     and 400 kbit/s + 400 ms (files served gzip -9, as a web server would);
//   - a second visit without a connection (the service worker's copy);
//   - idle CPU on every screen (menu, level select, level, win panel) once
//     its motion ended, and the main thread's time per frame while the win
//     panel's confetti falls.
//   NODE_PATH=<browser test modules> node bench/web/page_figures.cjs [ROUNDS]
// (bench/web/run.sh sets it up.)
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "../..");
const site = process.env.VAJEH_SITE || path.join(root, "build/web");
const rounds = Number(process.argv[2] || 10);
const idleSeconds = 3;
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                ".webmanifest": "application/manifest+json", ".webp": "image/webp", ".png": "image/png",
                ".svg": "image/svg+xml", ".data": "application/octet-stream" };
const lines = [
  { name: "full speed", conditions: null },
  { name: "1.6 Mbit/s + 150 ms", conditions: { latency: 150, downloadThroughput: 200000, uploadThroughput: 100000 } },
  { name: "400 kbit/s + 400 ms", conditions: { latency: 400, downloadThroughput: 50000, uploadThroughput: 50000 } },
];

function serve() {
  const zipped = new Map();
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = name === "/bare.html" ? path.join(__dirname, "bare.html")
                                       : path.join(site, name === "/" ? "index.html" : name);
    if (!file.startsWith(site) && !file.startsWith(__dirname)) return res.writeHead(403).end();
    fs.readFile(file, (err, data) => {
      if (err) return res.writeHead(404).end();
      const ext = path.extname(file);
      const headers = { "Content-Type": types[ext] || "application/octet-stream", "Cache-Control": "no-cache" };
      if (ext !== ".webp" && ext !== ".png") {
        if (!zipped.has(file)) zipped.set(file, zlib.gzipSync(data, { level: 9 }));
        data = zipped.get(file);
        headers["Content-Encoding"] = "gzip";
      }
      res.writeHead(200, headers);
      res.end(data);
    });
  });
  return new Promise((ok) => server.listen(0, "127.0.0.1", () => ok(server)));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A fresh profile's first frame over `line`: milliseconds after the
// navigation began and the bytes that came over the wire before it.
async function firstVisit(browser, url, firstFrame, line) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  if (line.conditions) await cdp.send("Network.emulateNetworkConditions", { offline: false, ...line.conditions });
  let bytes = 0, shown = false;
  const received = new Map();
  cdp.on("Network.dataReceived", (e) => {
    if (!shown) received.set(e.requestId, (received.get(e.requestId) || 0) + e.encodedDataLength);
  });
  cdp.on("Network.responseReceived", (e) => {
    if (!shown) received.set(e.requestId, (received.get(e.requestId) || 0) + (e.response.encodedDataLength || 0));
  });
  await page.goto(url, { waitUntil: "domcontentloaded", timeout: 120000 });
  await page.waitForFunction(firstFrame, { timeout: 120000, polling: 10 });
  shown = true;
  for (const b of received.values()) bytes += b;
  const first = await page.evaluate(firstFrame);
  return { context, page, first, bytes };
}

// A touch on what `line` names once it can be pressed.
async function tap(page, line) {
  const query = (l) => page.evaluate((x) => Module.ccall("vajeh_query", "string", ["string"], [x]), l);
  for (let tries = 0; tries < 200; ++tries) {
    const m = /^([-\d.]+) ([-\d.]+)$/.exec(await query("where " + line));
    if (m) return page.touchscreen.tap(Number(m[1]), Number(m[2]));
    await sleep(50);
  }
  throw new Error(`${line} cannot be pressed`);
}
const ask = (page, l) => page.evaluate((x) => Module.ccall("vajeh_query", "string", ["string"], [x]), l);

// Percent of one core the page's main thread spends over a few quiet seconds.
async function idleCpu(page) {
  const before = (await page.metrics()).TaskDuration;
  await sleep(idleSeconds * 1000);
  return (100 * ((await page.metrics()).TaskDuration - before)) / idleSeconds;
}

// The game's screens one after another, each measured idle once it settled;
// the win panel's confetti measured while it falls.
async function screens(page) {
  const settle = () => sleep(2500);
  const out = {};
  await settle();
  if ((await ask(page, "expect active ChannelPanel true")) === "") await tap(page, "tap ChannelPanel/CloseButton");
  await settle();
  if ((await ask(page, "expect active StarPanel true")) === "") await tap(page, "tap StarPanel/CloseButton");
  await settle();
  out.menu = await idleCpu(page);
  await tap(page, "tap PlayButton");
  await settle();
  out.levels = await idleCpu(page);
  await tap(page, "tap-level 1");
  await settle();
  if ((await ask(page, "expect active StartHint true")) === "") await tap(page, "tap StartHint/CloseButton");
  await settle();
  out.level = await idleCpu(page);
  await tap(page, "tap-letter آ");
  await sleep(500);
  await tap(page, "tap-letter ب");
  await sleep(500);
  const counts = () => page.evaluate(() => [Module.vajehFramesDrawn, Module.vajehDrawMs]);
  const [frames0, ms0] = await counts();
  await sleep(1500);
  const [frames1, ms1] = await counts();
  out.drawMs = (ms1 - ms0) / Math.max(1, frames1 - frames0);
  await sleep(2000);
  out.win = await idleCpu(page);
  return out;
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
  const gameFrame = () => window.Module && Module.vajehFirstFrame;
  const bareFrame = () => window.bareFirstFrame;
  const rows = [];
  const add = (what, game, bare, digits = 0) =>
    rows.push(`| ${what} | ${median(game).toFixed(digits)} | ${bare === null ? "" : median(bare).toFixed(digits)} |`);
  for (const line of lines) {
    const game = [], bare = [], gameBytes = [], bareBytes = [];
    for (let i = 0; i < rounds; ++i) {
      const b = await firstVisit(browser, base + "/bare.html", bareFrame, line);
      bare.push(b.first), bareBytes.push(b.bytes);
      await b.context.close();
      const g = await firstVisit(browser, base + "/", gameFrame, line);
      game.push(g.first), gameBytes.push(g.bytes);
      await g.context.close();
      process.stderr.write(`${line.name} ${i + 1}/${rounds}: game ${g.first.toFixed(0)} ms (${g.bytes} bytes), bare ${b.first.toFixed(0)} ms\n`);
    }
    add(`first frame, ${line.name} (ms)`, game, bare);
    if (!line.conditions) add("bytes over the wire before the first frame", gameBytes, bareBytes);
  }

  // A second visit without a connection, after a first one whose service
  // worker took the game's files; then every screen idle.
  const offline = [], bareOffline = [];
  const idle = { menu: [], levels: [], level: [], win: [], drawMs: [] }, bareIdle = [];
  for (let i = 0; i < rounds; ++i) {
    const b = await firstVisit(browser, base + "/bare.html", bareFrame, lines[0]);
    bareIdle.push(await idleCpu(b.page));
    await b.page.reload({ waitUntil: "load" });
    await b.page.waitForFunction(bareFrame);
    bareOffline.push(await b.page.evaluate(bareFrame));
    await b.context.close();
    const g = await firstVisit(browser, base + "/", gameFrame, lines[0]);
    await g.page.evaluate(() => navigator.serviceWorker.ready);
    await g.page.waitForFunction(() => navigator.serviceWorker.controller);
    await g.page.setOfflineMode(true);
    await g.page.reload({ waitUntil: "load" });
    await g.page.waitForFunction(gameFrame, { timeout: 30000, polling: 10 });
    offline.push(await g.page.evaluate(gameFrame));
    const s = await screens(g.page);
    for (const k of Object.keys(idle)) idle[k].push(s[k]);
    await g.context.close();
    process.stderr.write(`offline ${i + 1}/${rounds}: ${offline[i].toFixed(0)} ms; idle menu ${s.menu.toFixed(2)} %, win ${s.win.toFixed(2)} %\n`);
  }
  add("first frame of a second visit offline (ms)", offline, bareOffline);
  for (const [k, what] of [["menu", "menu"], ["levels", "level select"], ["level", "level 1"], ["win", "win panel, after its motion"]])
    add(`idle CPU, ${what} (% of one core)`, idle[k], bareIdle, 2);
  add("main-thread ms per frame drawn, win panel confetti", idle.drawMs, null, 1);
  await browser.close();
  server.close();
  console.log(`| median of ${rounds}, game and bare page alternating | game | bare page |`);
  console.log("|---|---|---|");
  for (const r of rows) console.log(r);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
