// The page's first frame, drawing cost, idle CPU and memory in headless
// Chromium as a phone (390x844, device scale 3, touch), against a bare page
// that draws one canvas frame (bare.html), the pages alternating, the median
// of the rounds. The game is measured with each of its drawings: WebGL (the
// page's own), the software renderer on the canvas's pixels
// ("?draw=software") and, for comparison, the software renderer at CSS
// pixels stretched by the browser ("?draw=css").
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

// Kilobytes of memory the browser's processes hold (proportional set size,
// so pages shared between processes count once).
function browserMemory(browser) {
  const all = fs.readdirSync("/proc").filter((d) => /^\d+$/.test(d));
  const parent = {};
  for (const pid of all) {
    try {
      parent[pid] = fs.readFileSync(`/proc/${pid}/stat`, "utf8").replace(/^.*\) /, "").split(" ")[1];
    } catch (e) {}
  }
  const tree = new Set([String(browser.process().pid)]);
  for (let grew = true; grew;) {
    grew = false;
    for (const pid of Object.keys(parent))
      if (!tree.has(pid) && tree.has(parent[pid])) tree.add(pid), (grew = true);
  }
  let kb = 0;
  for (const pid of tree) {
    try {
      const m = /^Pss:\s+(\d+)/m.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"));
      if (m) kb += Number(m[1]);
    } catch (e) {}
  }
  return kb;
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
  const memory = browserMemory(browser);
  // The busiest animation: level 1 won by touch, then main-thread
  // milliseconds per frame drawn and frames drawn a second while the win
  // panel's confetti falls.
  let drawMs = 0, fps = 0;
  if (url.indexOf("bare") < 0) {
    const counts = () => page.evaluate(() => [Module.vajehFramesDrawn, Module.vajehDrawMs]);
    const query = (line) =>
      page.evaluate((l) => Module.ccall("vajeh_query", "string", ["string"], [l]), line);
    // A touch on the button once it can be pressed (a panel still coming in).
    const tap = async (name) => {
      for (let tries = 0; tries < 100; ++tries) {
        const m = /^([-\d.]+) ([-\d.]+)$/.exec(await query("where " + name));
        if (m) return page.touchscreen.tap(Number(m[1]), Number(m[2]));
        await new Promise((r) => setTimeout(r, 50));
      }
      throw new Error(`${name} cannot be pressed`);
    };
    const settle = () => new Promise((r) => setTimeout(r, 1500));
    await tap("tap ChannelPanel/CloseButton");
    await settle();
    // At night the rating panel asks for stars as well.
    if ((await query("expect active StarPanel true")) === "") {
      await tap("tap StarPanel/CloseButton");
      await settle();
    }
    await tap("tap PlayButton");
    await settle();
    await tap("tap-level 1");
    await settle();
    if ((await query("expect active StartHint true")) === "") {
      await tap("tap StartHint/CloseButton");
      await settle();
    }
    await tap("tap-letter آ");
    await settle();
    await tap("tap-letter ب");
    // The win panel rises and its confetti falls: from half a second in,
    // once its labels are made, two seconds of steady animation.
    await new Promise((r) => setTimeout(r, 500));
    const [frames0, ms0] = await counts();
    const began = Date.now();
    await new Promise((r) => setTimeout(r, 2000));
    const [frames1, ms1] = await counts();
    drawMs = (ms1 - ms0) / (frames1 - frames0);
    fps = (frames1 - frames0) / ((Date.now() - began) / 1000);
  }
  await context.close();
  return { first, cpu: (after - before) / idleSeconds, drawMs, fps, memory };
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
  const game = [], software = [], bare = [], css = [];
  const gameFrame = () => window.Module && Module.vajehFirstFrame;
  for (let i = 0; i < pairs; ++i) {
    bare.push(await measure(browser, base + "/bare.html", () => window.bareFirstFrame));
    game.push(await measure(browser, base + "/", gameFrame));
    software.push(await measure(browser, base + "/?draw=software", gameFrame));
    css.push(await measure(browser, base + "/?draw=css", gameFrame));
    process.stderr.write(`round ${i + 1}/${pairs}: game ${game[i].first.toFixed(0)} ms, ` +
                         `software ${software[i].first.toFixed(0)} ms, css ${css[i].first.toFixed(0)} ms, bare ${bare[i].first.toFixed(0)} ms\n`);
  }
  await browser.close();
  server.close();
  const m = (xs, key, scale, digits) => (scale * median(xs.map((x) => x[key]))).toFixed(digits);
  const row = (what, key, scale, digits) =>
    console.log(`${what}, median of ${pairs}: game ${m(game, key, scale, digits)}, ` +
                `software ${m(software, key, scale, digits)}, software at CSS pixels ${m(css, key, scale, digits)}, bare page ${m(bare, key, scale, digits)}`);
  row("first frame (ms after navigation start)", "first", 1, 0);
  row("main-thread ms per frame drawn, the win panel's confetti", "drawMs", 1, 1);
  row("frames drawn a second over those 2 s", "fps", 1, 1);
  row(`idle CPU over ${idleSeconds} s (% of one core)`, "cpu", 100, 2);
  row("the browser's memory on the idle menu (MB, proportional set size)", "memory", 1 / 1024, 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
