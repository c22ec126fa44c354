// The page in a real Chromium as a phone holds it: 390x844 CSS pixels at
// device scale 3 with a touch screen. Every tap is a touch at the point where
// the game draws the button (the page says where); the saves must survive a
// reload; a screenshot of a level is checked with pixel probes.
//   node phone_test.cjs URL [SCREENSHOT.png]
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");
const { PNG } = require("pngjs");

const [url, shotPath] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

function fail(message) {
  throw new Error(message);
}

// How sharply the picture around a CSS point is drawn: the largest change of
// brightness between two device pixels two apart, over the brightness range
// of a square of `half` CSS pixels around it. A letter's ink on its tile
// drawn at the screen's pixels changes fully within two device pixels; drawn
// at CSS pixels and stretched by the browser it takes six, and this is near
// two thirds.
function sharpness(png, x, y, half = 14) {
  const scale = png.width / phone.width;
  const light = (px, py) => {
    const i = (py * png.width + px) * 4;
    return (png.data[i] + png.data[i + 1] + png.data[i + 2]) / 3;
  };
  let low = 255, high = 0, step = 0;
  const [x0, x1] = [Math.round((x - half) * scale), Math.round((x + half) * scale)];
  const [y0, y1] = [Math.round((y - half) * scale), Math.round((y + half) * scale)];
  for (let py = y0; py <= y1; ++py)
    for (let px = x0; px <= x1; ++px) {
      const l = light(px, py);
      low = Math.min(low, l);
      high = Math.max(high, l);
      step = Math.max(step, Math.abs(light(px + 2, py) - l), Math.abs(light(px, py + 2) - l));
    }
  return high - low < 64 ? 0 : step / (high - low);
}
const kSharp = 0.85;

// In the page before its scripts: a stand-in for the browser's speech with
// voices of the languages `langs`, noting what it is asked to say.
function speechStandIn(langs) {
  window.vajehSaid = [];
  window.vajehSpeechCancels = 0;
  const voices = langs.map((lang) => ({ lang, name: "stand-in " + lang, voiceURI: lang, localService: true }));
  window.SpeechSynthesisUtterance = function (text) {
    this.text = text;
  };
  const speech = {
    getVoices: () => voices,
    speak: (u) =>
      window.vajehSaid.push({ text: u.text, lang: u.lang, voice: u.voice && u.voice.lang, volume: u.volume }),
    cancel: () => ++window.vajehSpeechCancels,
    addEventListener() {},
  };
  Object.defineProperty(window, "speechSynthesis", { configurable: true, get: () => speech });
}

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "vajeh-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--disable-dev-shm-usage", "--mute-audio", "--no-first-run"],
  });
  try {
    const first = await browser.newPage();
    await play(first);
    // One tab at a time holds the saves: the next one opens once this closes.
    await first.close();
    await playInSoftware(await browser.newPage(), url);
    await loading(browser);
    await backButton(browser);
    await darkColours(browser);
    await savesSurviveClosing(browser);
    await twoTabs(browser);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// The test's hands on a page: waits, the game's own queries and touches.
function driver(page) {
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));

  // Waits until `check` (run in the page) is true; names `what` on timeout.
  async function until(what, check, arg, seconds = 20) {
    try {
      await page.waitForFunction(check, { timeout: seconds * 1000, polling: 50 }, arg);
    } catch (e) {
      fail(`${what} did not happen in ${seconds} s; page errors: ${errors.join(" | ") || "none"}`);
    }
  }
  const query = (line) =>
    page.evaluate((l) => Module.ccall("vajeh_query", "string", ["string"], [l]), line);
  // An expectation of the game's own script language, waited for.
  async function expect(line, seconds = 10) {
    const deadline = Date.now() + seconds * 1000;
    let answer;
    while ((answer = await query(line)) !== "" && Date.now() < deadline)
      await new Promise((r) => setTimeout(r, 50));
    if (answer !== "") fail(`${line}: ${answer}; page errors: ${errors.join(" | ") || "none"}`);
  }
  // Where on the page a finger presses `tap` (a tap command of the game's
  // scripts), waiting while it is still covered or hidden (a panel fading
  // out, a scene fading in); `centre NAME` for any object.
  async function where(tap, seconds = 10) {
    const deadline = Date.now() + seconds * 1000;
    const line = tap.startsWith("centre ") ? tap : "where " + tap;
    for (;;) {
      const answer = await query(line);
      const m = /^([-\d.]+) ([-\d.]+)$/.exec(answer);
      if (m) return { x: Number(m[1]), y: Number(m[2]) };
      if (Date.now() > deadline) fail(`${tap}: ${answer}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  // A finger on the button: a touch start and end at its centre.
  async function touch(tap) {
    const at = await where(tap);
    await page.touchscreen.tap(at.x, at.y);
  }
  // A finger dragged sideways from an object's centre by `dx` CSS pixels,
  // in eight moves a frame apart: a swipe.
  async function swipe(at, dx) {
    const from = await where(at);
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 8; ++i) {
      await new Promise((r) => setTimeout(r, 16));
      await page.touchscreen.touchMove(from.x + (dx * i) / 8, from.y);
    }
    await page.touchscreen.touchEnd();
  }
  async function closeStarPanel() {
    if ((await query("expect active StarPanel true")) !== "") return;
    await touch("tap StarPanel/CloseButton");
    await expect("expect active StarPanel false");
  }
  async function open() {
    await until("the first frame", () => window.Module && Module.vajehStarted && Module.vajehFirstFrame,
                null, 60);
    const backing = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    const want = [phone.width * phone.deviceScaleFactor, phone.height * phone.deviceScaleFactor];
    if (backing[0] !== want[0] || backing[1] !== want[1])
      fail(`the canvas holds ${backing.join("x")} pixels, not the screen's ${want.join("x")}`);
    return page.evaluate(() => Module.vajehFirstFrame);
  }
  return { errors, until, query, expect, where, touch, swipe, closeStarPanel, open };
}

async function play(page) {
  const { errors, query, expect, where, touch, swipe, closeStarPanel, open, until } = driver(page);
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(speechStandIn, ["en-US", "fa-IR"]);
  await page.evaluateOnNewDocument(() => {
    navigator.share = (data) => {
      window.vajehSharedData = data;
      return Promise.resolve();
    };
  });
  await page.goto(url, { waitUntil: "load" });
  const firstFrame = await open();
  console.log(`first frame ${firstFrame.toFixed(0)} ms after the page began to load`);
  await expect('expect label CoinWallet/CoinText "500"');

  // Nothing changes on the menu: no frame is drawn while the page idles.
  await new Promise((r) => setTimeout(r, 1500));
  const idleFrom = await page.evaluate(() => Module.vajehFramesDrawn);
  await new Promise((r) => setTimeout(r, 2000));
  const idleTo = await page.evaluate(() => Module.vajehFramesDrawn);
  if (idleTo !== idleFrom) fail(`the idle menu drew ${idleTo - idleFrom} frames in 2 s`);

  // A new player is invited to the channel; at night the rating panel asks
  // for stars as well.
  await expect("expect active ChannelPanel true");
  await touch("tap ChannelPanel/CloseButton");
  await expect("expect active ChannelPanel false");
  await closeStarPanel();

  // An advertisement closed at once: the alert's ❌ is drawn from the game's
  // own picture (the page has no emoji font), red, where the line starts.
  await touch("tap CoinButton");
  await expect("expect active CoinPanel true");
  await touch("tap FreeCoinButton");
  await expect("expect active Advertisement true", 15);
  await touch("tap Advertisement/CloseButton");
  await expect('expect label AlertDialog/Panel/Message "❌ تبلیغ رو تا آخر مشاهده نکردید!"');
  await new Promise((r) => setTimeout(r, 500));  // the dialog's fade-in
  await probeAlertCross(page, where);
  await touch("tap OkButton");
  await expect('expect label CoinWallet/CoinText "500"');
  if ((await query("expect active CoinPanel true")) === "") await touch("tap CoinPanel/CloseButton");
  await expect("expect active CoinPanel false");

  await touch("tap PlayButton");
  await expect("expect scene Levels");
  // The pages read right to left: a finger moving right brings the next one,
  // and one starting on a level's button opens no level.
  await swipe("tap-level 1", 80);
  await expect("expect page 1");
  await swipe("centre levelsParent", -80);
  await expect("expect page 0");
  await expect("expect scene Levels");
  await touch("tap-level 1");
  await expect("expect scene 1");
  if ((await query("expect active StartHint true")) === "") await touch("tap StartHint/CloseButton");
  await expect("expect active StartHint false");
  await readAloud(page, expect, touch, until);
  // The answer's sounds, fetched after the first frame, are in their place
  // before the answer can be given.
  await until("the win's sound in place", () => {
    try {
      return Module.FS.stat("/content/sounds/win.wav").size > 0;
    } catch (e) {
      return false;
    }
  });
  await touch("tap-letter آ");
  await expect("expect active WinPanel false");
  await touch("tap-letter ب");
  await expect("expect active WinPanel true");
  // The win panel's dimming reaches the edges of the tall screen too.
  await new Promise((r) => setTimeout(r, 600));
  const dimmed = (await shot(page))(4, 2);
  if (dimmed.reduce((a, b) => a + b) / 3 > 120) fail(`the screen's edge is not dimmed: ${dimmed}`);
  await expect('expect log "WIN 🎉"');
  await expect('expect label CoinWallet/CoinText "510"');
  await expect("expect pref HighestUnlockedLevel 2");
  await until("the saves copied to IndexedDB", () => Module.vajehSaves > 0 && !Module.vajehCopying);
  // Once the win panel's motion and confetti end, the page asks for no frames.
  await new Promise((r) => setTimeout(r, 3000));
  await idle(page, "the win panel");
  // The level pictures came one at a time as the level select and the win
  // panel showed them, none with the program.
  const pictures = await page.evaluate(() =>
    performance.getEntriesByType("resource").filter((e) => e.name.includes("/pictures/")).length);
  if (pictures < 1 || pictures > 13) fail(`${pictures} level pictures fetched for one page and a win`);
  // The win is shared with the level's number and the page's address, and
  // nothing of the answer.
  await touch("tap ShareButton");
  await until("the win shared", () => window.vajehSharedData);
  const shared = await page.evaluate(() => window.vajehSharedData);
  if (!shared.text.includes("مرحله‌ی ۱ ") || shared.text.includes("آب") || shared.url !== url)
    fail(`shared ${JSON.stringify(shared)}`);

  // The page can be installed, and its service worker keeps it: without a
  // connection a reload opens the game, with the coins and the unlock that
  // come back from IndexedDB.
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  if (installabilityErrors.length)
    fail(`not installable: ${installabilityErrors.map((e) => e.errorId).join(", ")}`);
  const manifest = await page.evaluate(() => fetch("manifest.webmanifest").then((r) => r.json()));
  if (manifest.lang !== "fa" || manifest.dir !== "rtl" || manifest.orientation !== "portrait" ||
      !manifest.icons.some((i) => i.purpose === "maskable"))
    fail(`the manifest: ${JSON.stringify(manifest)}`);
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  await open();
  await expect('expect label CoinWallet/CoinText "510"');
  await expect("expect pref HighestUnlockedLevel 2");
  if ((await query("expect active ChannelPanel true")) === "") await touch("tap ChannelPanel/CloseButton");
  await closeStarPanel();
  await touch("tap PlayButton");
  await expect("expect scene Levels");
  await expect("expect unlocked 2 true");
  await page.setOfflineMode(false);
  await touch("tap-level 2");
  await expect("expect scene 2");
  await new Promise((r) => setTimeout(r, 1000));  // the scene's fade-in
  await probeLevel(page, where, shotPath);

  // The phone takes the GPU away and gives it back: the level comes back,
  // drawn as sharply.
  await page.evaluate(() => {
    window.vajehLost = false;
    Module.canvas.addEventListener("webglcontextlost", () => (window.vajehLost = true));
    window.vajehLoseContext = Module.ctx.getExtension("WEBGL_lose_context");
    window.vajehLoseContext.loseContext();
  });
  await until("WebGL's context lost", () => window.vajehLost);
  const drawnBefore = await page.evaluate(() => Module.vajehFramesDrawn);
  await page.evaluate(() => window.vajehLoseContext.restoreContext());
  await until("a frame drawn with the context given back", (n) => Module.vajehFramesDrawn > n, drawnBefore);
  await new Promise((r) => setTimeout(r, 300));
  await probeLevel(page, where);

  // A Persian keyboard types the answer's first letter into its place.
  const keys = await page.createCDPSession();
  for (const type of ["keyDown", "keyUp"])
    await keys.send("Input.dispatchKeyEvent", { type, key: "م", text: type === "keyDown" ? "م" : "" });
  await where("tap-placed 0");
  // Touches still reach the game after the canvas opened anew: a touch on
  // the placed letter sends it back (once it has flown into its place).
  await new Promise((r) => setTimeout(r, 1000));
  await touch("tap-placed 0");
  await until("the placed letter sent back by a touch", () =>
    Module.ccall("vajeh_query", "string", ["string"], ["where tap-placed 0"]).startsWith("error"));
  if (errors.length) fail(`page errors: ${errors.join(" | ")}`);
  console.log("phone test: pages swiped, level 1 won by touch, 510 coins and level 2 after a reload, م typed");
}

// No turn of the game's loop for two seconds: the page asks the browser for
// no animation frames.
async function idle(page, what) {
  const from = await page.evaluate(() => Module.vajehTurns);
  await new Promise((r) => setTimeout(r, 2000));
  const turns = (await page.evaluate(() => Module.vajehTurns)) - from;
  if (turns > 2) fail(`${what} asked for ${turns} frames in 2 s while nothing moved`);
}

// A new player up to level 1's letters: the invitation and the rating
// panel closed, the level opened, its first hint closed.
async function toLevelOne(d, opened = false) {
  if (!opened) await d.open();
  await d.expect("expect active ChannelPanel true");
  await d.touch("tap ChannelPanel/CloseButton");
  await d.expect("expect active ChannelPanel false");
  await d.closeStarPanel();
  await d.touch("tap PlayButton");
  await d.expect("expect scene Levels");
  await d.touch("tap-level 1");
  await d.expect("expect scene 1");
  if ((await d.query("expect active StartHint true")) === "") await d.touch("tap StartHint/CloseButton");
  await d.expect("expect active StartHint false");
}

async function openPage(context, address = url) {
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.goto(address, { waitUntil: "load" });
  return page;
}

// Waits for the first picture that really reached the screen after the win
// panel came into the tree: the moment a player sees the panel. (A frame held
// back while the saves are copied is not shown, so the tree alone says too
// early.)
async function winPanelOnScreen(page) {
  await page.evaluate(() => new Promise((resolve, reject) => {
    const began = performance.now();
    let shownWhenActive = null;
    const look = () => {
      const shown = Module.vajehFramesShown || 0;
      if (shownWhenActive === null &&
          Module.ccall("vajeh_query", "string", ["string"], ["expect active WinPanel true"]) === "")
        shownWhenActive = shown;
      if (shownWhenActive !== null && shown > shownWhenActive) return resolve();
      if (performance.now() - began > 10000) return reject(new Error("the win panel never reached the screen"));
      setTimeout(look, 2);
    };
    look();
  }));
}

// A tab closed at moments around a win keeps the win: the save reaches
// IndexedDB before the win panel is shown.
async function savesSurviveClosing(browser) {
  for (const [moment, ms] of [["as the win panel appears", 0], ["100 ms after", 100], ["300 ms after", 300]]) {
    const context = await browser.createBrowserContext();
    const page = await openPage(context);
    const d = driver(page);
    await toLevelOne(d);
    await d.touch("tap-letter آ");
    await d.touch("tap-letter ب");
    await winPanelOnScreen(page);
    if (ms) await new Promise((r) => setTimeout(r, ms));
    await page.close();
    const again = driver(await openPage(context));
    await again.open();
    const coins = await again.query('expect label CoinWallet/CoinText "510"');
    const level = await again.query("expect pref HighestUnlockedLevel 2");
    if (coins || level) fail(`a tab closed ${moment} lost the win: ${coins} ${level}`);
    await context.close();
  }
  console.log("phone test: a tab closed as the win panel appears, 100 ms and 300 ms after keeps the win");
}

// Two tabs on one profile: the second says the game is open elsewhere and
// waits; when the first, having won level 1, closes, it opens with that win.
async function twoTabs(browser) {
  const context = await browser.createBrowserContext();
  const first = await openPage(context);
  const a = driver(first);
  await a.open();
  const second = await openPage(context);
  const b = driver(second);
  await b.until("the second tab waiting", () => window.Module && Module.vajehWaitingForTab === true);
  const said = await second.evaluate(() => document.getElementById("loading").hidden ? "" :
    document.getElementById("message").textContent);
  if (!said.includes("زبانه‌ی دیگری")) fail(`the second tab says "${said}"`);
  if (await second.evaluate(() => !!Module.vajehStarted)) fail("the second tab started a game");
  await first.bringToFront();
  await toLevelOne(a, true);
  await a.touch("tap-letter آ");
  await a.where("tap-placed 0");
  const savesBefore = await first.evaluate(() => Module.vajehSaves);
  await a.touch("tap-letter ب");
  await a.expect("expect active WinPanel true");
  // The win as saved (the balance's count-up waits on the tab's frames,
  // which a tab behind another may not get).
  await a.expect("expect pref HighestUnlockedLevel 2");
  await a.until("the win copied to IndexedDB", (n) => Module.vajehSaves > n && !Module.vajehCopying,
    savesBefore);
  await first.close();
  await b.open();
  await b.expect('expect label CoinWallet/CoinText "510"');
  await b.expect("expect pref HighestUnlockedLevel 2");
  await context.close();
  console.log("phone test: a second tab waits for the first and opens with its win");
}

// The phone's Back button (the history) does what Escape does: closes the
// panel on top, goes back a screen, and leaves the page only from the menu.
async function backButton(browser) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  const d = driver(page);
  const back = () => page.evaluate(() => history.back());
  await toLevelOne(d);
  await d.touch("tap HintButton");
  await d.expect("expect active HintPanel true");
  await back();
  await d.expect("expect active HintPanel false");
  await d.expect("expect scene 1");
  await back();
  await d.expect("expect scene Levels");
  await back();
  await d.expect("expect scene Menu");
  await d.touch("tap SettingsButton");
  await d.expect("expect active SettingsPanel true");
  await back();
  await d.expect("expect active SettingsPanel false");
  await back();
  await page.waitForFunction(() => location.href === "about:blank", { timeout: 5000 }).catch(() =>
    fail(`Back on the menu stayed on ${page.url()}`));
  await context.close();
  console.log("phone test: Back closes the panel, goes level, level select, menu, and leaves from the menu");
}

// The screens in dark colours when the device shows its own dark (and as it
// changes), or when the player chooses them in the settings.
async function darkColours(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  const scheme = (value) => page.emulateMediaFeatures([{ name: "prefers-color-scheme", value }]);
  await scheme("dark");
  await page.goto(url, { waitUntil: "load" });
  const d = driver(page);
  await d.open();
  await d.touch("tap ChannelPanel/CloseButton");
  await d.closeStarPanel();
  // The menu's background, clear of its buttons and of the bars.
  const light = async () => {
    await new Promise((r) => setTimeout(r, 700));
    const [r, g, b] = (await shot(page))(phone.width / 2, phone.height * 0.8);
    return (r + g + b) / 3;
  };
  if ((await light()) > 80) fail("the device is dark, the menu is not");
  await scheme("light");
  if ((await light()) < 170) fail("the device turned light, the menu stayed dark");
  await d.touch("tap SettingsButton");
  await d.expect("expect active SettingsPanel true");
  await d.touch("tap ColoursButton");
  await d.touch("tap ColoursButton");
  await d.expect("expect pref ColourScheme 2");
  await d.touch("tap SettingsPanel/CloseButton");
  await d.expect("expect active SettingsPanel false");
  if ((await light()) > 80) fail("dark colours chosen in the settings, the menu is light");
  await context.close();
  console.log("phone test: dark colours follow the device as it changes, and the setting");
}

// What a player sees while the page loads: the bar in the game's colours
// within a second on a slow line, a message and a way to try again when a
// file does not come, and a page opened from a file says it needs a server.
async function loading(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions",
                 { offline: false, latency: 400, downloadThroughput: 50000, uploadThroughput: 50000 });
  await page.goto(url, { waitUntil: "domcontentloaded" });
  const began = Date.now();
  await page.waitForFunction(() => /مگابایت/.test(document.getElementById("message").textContent) &&
    parseFloat(document.querySelector("#bar div").style.width) > 0, { timeout: 5000, polling: 20 })
    .catch(() => fail("no loading bar with its bytes on a slow line"));
  const shownAfter = Date.now() - began;
  const background = await page.evaluate(() => getComputedStyle(document.getElementById("loading")).backgroundColor);
  const theme = await page.evaluate(() => document.querySelector('meta[name="theme-color"]').content);
  if (background !== "rgb(245, 238, 220)" || theme.toUpperCase() !== "#F5EEDC")
    fail(`the loading screen is ${background}, its theme colour ${theme}, not the game's cream`);
  await context.close();

  const fresh = await browser.createBrowserContext();
  const broken = await fresh.newPage();
  await broken.setViewport(phone);
  await broken.setBypassServiceWorker(true);  // its first fetches are the page's
  let refused = 0;
  await broken.setRequestInterception(true);
  broken.on("request", (request) => {
    if (request.url().endsWith(".wasm") && refused++ === 0) request.abort();
    else request.continue();
  });
  await broken.goto(url, { waitUntil: "load" });
  await broken.waitForSelector("#retry:not([hidden])", { timeout: 10000 }).catch(() =>
    fail("a file that did not come left no way to try again"));
  const message = await broken.evaluate(() => document.getElementById("message").textContent);
  if (!/دوباره تلاش کنید/.test(message)) fail(`a failed download says "${message}"`);
  await broken.click("#retry");
  await driver(broken).open();
  await fresh.close();

  // A phone turned on its side is asked to stand up again.
  const turned = await browser.newPage();
  await turned.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: true });
  await turned.goto(url, { waitUntil: "load" });
  const shown = () => turned.evaluate(() => getComputedStyle(document.getElementById("turn")).display);
  if ((await shown()) === "none") fail("a phone on its side is not asked to turn");
  await turned.setViewport(phone);
  if ((await shown()) !== "none") fail("a standing phone is asked to turn");
  await turned.close();

  const local = await browser.newPage();
  const site = path.resolve(__dirname, "../../build/web/index.html");
  await local.goto("file://" + site, { waitUntil: "load" });
  const said = await local.evaluate(() => document.getElementById("message").textContent);
  if (!said.includes("سرور")) fail(`a page opened from a file says "${said}"`);
  await local.close();
  console.log(`phone test: the loading bar shows after ${shownAfter} ms on a slow line; a failed file can be tried again; file:// asks for a server; a phone on its side is asked to turn`);
}

// The clue's speaker has the browser's Persian voice say the clue; a second
// press stops it.
async function readAloud(page, expect, touch, until) {
  await touch("tap ClueSpeaker");
  await until("the clue said", () => window.vajehSaid.length > 0);
  const said = await page.evaluate(() => window.vajehSaid);
  if (said.length !== 1) fail(`the speaker had ${said.length} texts said, not the clue`);
  const [line] = said;
  if (line.lang !== "fa-IR" || line.voice !== "fa-IR")
    fail(`the clue was said in ${line.lang} by a ${line.voice} voice, not in Persian`);
  if (!(line.volume > 0)) fail(`the clue was said at volume ${line.volume}`);
  await expect(`expect label Clue "${line.text}"`);
  const cancels = await page.evaluate(() => window.vajehSpeechCancels);
  await touch("tap ClueSpeaker");
  await until("the voice stopped by a second press", (n) => window.vajehSpeechCancels > n, cancels);
  const after = await page.evaluate(() => [window.vajehSaid.length, window.vajehSpeechCancels]);
  if (after[0] !== 1 || after[1] <= cancels) fail("a second press on the speaker did not stop the voice");
}

// The software drawing, for browsers without WebGL: at the screen's pixels
// too, and touches land where its buttons are.
async function playInSoftware(page, url) {
  const { errors, query, expect, where, touch, closeStarPanel, open } = driver(page);
  await page.setViewport(phone);
  // This browser has no Persian voice: the speakers hide, nothing is said.
  await page.evaluateOnNewDocument(speechStandIn, ["en-US"]);
  await page.goto(url + "?draw=software", { waitUntil: "load" });
  await open();
  // The saves of the first page are there: the invitation may not come.
  await new Promise((r) => setTimeout(r, 1000));
  if ((await query("expect active ChannelPanel true")) === "") await touch("tap ChannelPanel/CloseButton");
  await expect("expect active ChannelPanel false");
  await closeStarPanel();
  await new Promise((r) => setTimeout(r, 500));  // the dimming fades out
  const png = PNG.sync.read(Buffer.from(await page.screenshot({ type: "png" })));
  const play = await where("tap PlayButton");
  const sharp = sharpness(png, play.x, play.y, 24);
  if (sharp < kSharp) fail(`the software drawing is soft (sharpness ${sharp.toFixed(2)})`);
  await touch("tap PlayButton");
  await expect("expect scene Levels");
  await touch("tap-level 1");
  await expect("expect scene 1");
  await expect("expect active ClueSpeaker false");
  const said = await page.evaluate(() => window.vajehSaid.length);
  if (said) fail(`${said} texts said without a Persian voice`);
  if (errors.length) fail(`page errors: ${errors.join(" | ")}`);
  console.log("phone test: the software drawing is sharp and touched where it draws; no voice, no speaker");
}

// The level in the phone's screenshot: the canvas letterboxed between two
// equal bars, letter tiles drawn where the game put its buttons, ink in the clue.
async function probeLevel(page, where, shotPath) {
  const png = PNG.sync.read(Buffer.from(await page.screenshot({ type: "png" })));
  if (shotPath) fs.writeFileSync(shotPath, PNG.sync.write(png));
  const scale = png.width / phone.width;
  if (png.width !== phone.width * 3 || png.height !== phone.height * 3)
    fail(`the screenshot is ${png.width}x${png.height}, not the phone's pixels`);
  const at = (x, y) => {
    const i = (Math.round(y * scale) * png.width + Math.round(x * scale)) * 4;
    return [png.data[i], png.data[i + 1], png.data[i + 2]];
  };
  const far = (a, b) => Math.max(...a.map((v, i) => Math.abs(v - b[i])));
  // 390x844 is taller than the canvas's 9:16: the background reaches the
  // screen's edges above and below the layout's middle, without bars.
  const barHeight = (phone.height - (phone.width * 16) / 9) / 2;
  const top = at(4, 2);
  const background = at(4, barHeight + 4);
  if (far(top, background) > 12) fail(`a bar above the level: ${top} on the edge, ${background} inside`);
  for (let i = 0; i < 3; ++i) {
    const c = await where(`tap-letter #${i}`);
    if (c.y < barHeight || c.y > phone.height - barHeight) fail(`letter #${i} is on a bar`);
    const tile = at(c.x + 8, c.y + 8);  // beside the letter's ink, on the tile
    if (far(tile, background) < 24) fail(`no tile at letter #${i}: ${tile} on ${background}`);
    const sharp = sharpness(png, c.x, c.y);
    if (sharp < kSharp) fail(`letter #${i} is drawn soft (sharpness ${sharp.toFixed(2)})`);
  }
  const clue = await where("centre Clue");
  let light = 0;
  let dark = 0;
  for (let dy = -24; dy <= 24; dy += 2)
    for (let dx = -80; dx <= 80; dx += 2) {
      const [r, g, b] = at(clue.x + dx, clue.y + dy);
      const l = (r + g + b) / 3;
      if (l > 170) ++light;
      if (l < 110) ++dark;
    }
  if (!light || !dark) fail(`no ink in the clue (${light} light, ${dark} dark pixels)`);
}

// The screenshot's pixels at CSS points, as [r, g, b].
async function shot(page, savePath) {
  const png = PNG.sync.read(Buffer.from(await page.screenshot({ type: "png" })));
  if (savePath) fs.writeFileSync(savePath, PNG.sync.write(png));
  const scale = png.width / phone.width;
  return (x, y) => {
    const i = (Math.round(y * scale) * png.width + Math.round(x * scale)) * 4;
    return [png.data[i], png.data[i + 1], png.data[i + 2]];
  };
}

// Noto's red cross at the right end of the alert's right-to-left message,
// the dark words to its left.
async function probeAlertCross(page, where) {
  const at = await shot(page, process.env.ALERT_SHOT);
  const message = await where("centre AlertDialog/Panel/Message");
  const red = [];
  const dark = [];
  // Within the card (900 of the canvas's 1080 units wide), clear of its edge.
  const half = ((900 - 60) / 1080) * phone.width / 2;
  for (let dy = -16; dy <= 16; dy += 0.5)
    for (let dx = -half; dx <= half; dx += 0.5) {
      const [r, g, b] = at(message.x + dx, message.y + dy);
      if (Math.abs(r - 244) < 30 && Math.abs(g - 67) < 30 && Math.abs(b - 54) < 30) red.push(dx);
      // The words' ink is a dark grey; the cross's own dark edge is red.
      else if (r + g + b < 330 && Math.max(r, g, b) - Math.min(r, g, b) < 40) dark.push(dx);
    }
  if (red.length < 40) fail(`no red cross in the alert (${red.length} red pixels)`);
  if (dark.length < 40) fail(`no words in the alert (${dark.length} dark pixels)`);
  const redLeft = Math.min(...red);
  if (redLeft < 0 || Math.max(...red) < Math.max(...dark))
    fail(`the cross is not at the start of the line: red from ${redLeft}, words to ${Math.max(...dark)}`);
  console.log(`alert: ❌ drawn from its picture (${red.length} red samples at the line's right end)`);
}

main().catch((e) => {
  console.error("phone test: " + e.message);
  process.exit(1);
});
