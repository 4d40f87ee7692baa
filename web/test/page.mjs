// The page around the game, as a phone player meets it: the loading screen on a slow link and
// what it transfers, the turn screen and the words in three languages, the manifest, icons and
// a second start offline, a new build taking over, no WebGL 2, backs that stay on the page, a
// browser without storage, and sound and full screen started by the first touch.
// usage: node page.mjs BUILD_DIR
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { serve, launch, sleep, check, finish } from "./browser.mjs";

const folder = path.resolve(process.argv[2]);
const sideways = { width: 915, height: 412, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true };
const upright = { width: 412, height: 915, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true };
const words = {
  en: { loading: "Loading…", turn: "Turn your phone sideways to play.", noWebGl: "it has no WebGL 2",
        noStorage: "progress will not be kept" },
  ru: { loading: "Загрузка…", turn: "Поверните телефон горизонтально, чтобы играть." },
  zh: { loading: "正在加载…", turn: "请把手机横过来玩。" }
};

async function ready(page) {
  await page.waitForFunction(() => window.boxworkReady === true && window.boxworkDrawnAt > 0, { timeout: 60000 });
}
const shown = (page, id) => page.evaluate((i) => {
  const e = document.getElementById(i);
  return getComputedStyle(e).display !== "none" ? e.innerText.trim() : "";
}, id);
// A page whose browser says it speaks `language`.
async function pageIn(browser, language, viewport) {
  const page = await browser.newPage();
  page.on("pageerror", (e) => console.log("page error: " + e.message));
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument((l) => Object.defineProperty(navigator, "language", { get: () => l }), language);
  return page;
}
async function touchAt(page, x, y) {
  const cdp = await page.createCDPSession();
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 0 }] });
  await sleep(80);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

const server = await serve(folder);
const browser = await launch(sideways.width, sideways.height);
let second = null;
try {
  // On a phone's link (9 Mbit/s, 150 ms round trips): the loading screen stands before the first
  // frame, its bar moves, and the whole start transfers at most a megabyte.
  const page = await pageIn(browser, "en-GB", sideways);
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions",
                 { offline: false, latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 2e6 / 8 });
  const transfers = new Map();
  cdp.on("Network.responseReceived", (e) => transfers.set(e.requestId,
    { url: e.response.url, encoding: Object.entries(e.response.headers).find(([k]) => k.toLowerCase() === "content-encoding")?.[1] || "none", bytes: 0 }));
  cdp.on("Network.loadingFinished", (e) => { if (transfers.has(e.requestId)) transfers.get(e.requestId).bytes = e.encodedDataLength; });
  const began = Date.now();
  await page.goto(server.url, { waitUntil: "domcontentloaded" });
  const bars = new Set();
  let loadingWords = "";
  while (!(await page.evaluate(() => window.boxworkDrawnAt > 0)) && Date.now() - began < 60000) {
    bars.add(await page.evaluate(() => document.getElementById("fill").style.width));
    loadingWords = loadingWords || await shown(page, "loadingWords");
    await sleep(50);
  }
  await ready(page);
  const [arrived, wasm, shownAt, drawnAt] = await page.evaluate(() =>
    [performance.getEntriesByType("navigation")[0].responseEnd,
     performance.getEntriesByType("resource").find((r) => r.name.endsWith("boxwork.wasm")).responseEnd,
     boxworkShownAt, boxworkDrawnAt]);
  console.log(`loading: the page arrived at ${arrived.toFixed(0)} ms, its loading screen stood at ${shownAt.toFixed(0)} ms, ` +
              `the wasm arrived at ${wasm.toFixed(0)} ms, the game's first frame came at ${drawnAt.toFixed(0)} ms`);
  check(shownAt > 0 && shownAt - arrived < 1000 && shownAt < wasm && shownAt < drawnAt,
        "the loading screen shows within a few hundred milliseconds, before the wasm has arrived");
  const partial = [...bars].filter((w) => parseFloat(w) > 0 && parseFloat(w) < 100);
  check(partial.length >= 2, `the loading bar shows the bytes fetched (${partial.slice(0, 6).join(" ")})`);
  check(loadingWords === words.en.loading, `the loading screen's words are the browser's language (${loadingWords})`);
  check(await shown(page, "loading") === "", "the loading screen is gone once the game is drawn");
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  let total = 0;
  for (const t of transfers.values()) {
    total += t.bytes;
    console.log(`transfer: ${path.basename(new URL(t.url).pathname) || "/"} ${t.bytes} bytes (${t.encoding})`);
  }
  console.log(`transfer: ${total} bytes in all`);
  check(total > 0 && total <= 1e6, `the start transfers at most 1 MB (${(total / 1e6).toFixed(2)} MB)`);

  // Installable: a manifest with painted icons, and a favicon.
  const manifest = await page.evaluate(async () => {
    const m = await (await fetch(document.querySelector("link[rel=manifest]").href)).json();
    const icons = [];
    for (const i of m.icons.concat([{ src: document.querySelector("link[rel=icon]").href }])) {
      const r = await fetch(new URL(i.src, location.href));
      const picture = await createImageBitmap(await r.blob());
      icons.push(`${r.headers.get("content-type")} ${picture.width}x${picture.height}`);
    }
    return { name: m.name, display: m.display, orientation: m.orientation, theme: m.theme_color, icons };
  });
  console.log("manifest: " + JSON.stringify(manifest));
  check(manifest.name === "boxwork" && manifest.display === "fullscreen" && manifest.orientation === "landscape" &&
        /^#/.test(manifest.theme) && manifest.icons.join() === "image/png 192x192,image/png 512x512,image/png 32x32",
        "the manifest names the game, full screen, sideways, a theme colour and painted icons, with a favicon");

  // Offline: the server is gone, and the game starts again from the service worker's cache.
  server.close();
  await sleep(300);
  await page.reload({ waitUntil: "domcontentloaded" });
  await ready(page);
  check(await page.evaluate(() => boxworkLog.some((l) => l.includes("LanguageManager: initialized"))),
        "with the server gone, a second load starts the game from the cache");

  // A new build on the same address: its worker takes over and the old build's cache goes.
  const next = fs.mkdtempSync(path.join(os.tmpdir(), "boxwork-next-"));
  for (const name of fs.readdirSync(folder).filter((n) => /^(boxwork\.(js|wasm|data)|icon-.*\.png|manifest\.webmanifest)$/.test(n)))
    fs.copyFileSync(path.join(folder, name), path.join(next, name));
  const oldVersion = await page.evaluate(() => boxworkBuild.version), newVersion = "0123456789abcdef";
  for (const name of ["index.html", "sw.js"])
    fs.writeFileSync(path.join(next, name), fs.readFileSync(path.join(folder, name), "utf8").replaceAll(oldVersion, newVersion));
  second = await serve(next, new URL(server.url).port);
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  await page.waitForFunction((v) => caches.keys().then((k) => k.join() === "boxwork-" + v), { timeout: 30000 }, newVersion);
  await page.reload({ waitUntil: "domcontentloaded" });
  await ready(page);
  check(await page.evaluate(() => boxworkBuild.version) === newVersion, "a new build's worker replaces the old build and its cache");

  // Five backs in a row: the page stays, the game goes on.
  await touchAt(page, 450, 200);
  await page.evaluate(() => { window.stillHere = true; });
  for (let i = 0; i < 5; ++i) {
    const history = await cdp.send("Page.getNavigationHistory");
    if (history.currentIndex > 0) await cdp.send("Page.navigateToHistoryEntry", { entryId: history.entries[history.currentIndex - 1].id });
    await sleep(300);
  }
  const stayed = await page.evaluate(() => window.stillHere === true && window.boxworkReady === true).catch(() => false);
  const time = () => page.evaluate(() => Module.ccall("boxworkTime", "number", [], []));
  const before = await time();
  await sleep(500);
  check(stayed && (await time()) > before, "five backs in a row stay on the page and the game plays on");

  await page.close();

  // The three languages: the loading and turn screens, upright; turned sideways, the game.
  for (const [language, expected] of Object.entries(words)) {
    const p = await pageIn(browser, language, upright);
    await p.goto(second.url, { waitUntil: "domcontentloaded" });
    const loading = await shown(p, "loadingWords"), turn = await shown(p, "turn");
    await p.setViewport(sideways);
    await sleep(200);
    const turnSideways = await shown(p, "turn");
    check(loading === expected.loading && turn === expected.turn && turnSideways === "",
          `${language}: the page speaks the browser's language (${loading} / ${turn}), upright asks to turn the phone, sideways does not`);
    await p.close();
  }

  // No storage: the game plays, and one line says that progress will not be kept.
  const noStore = await pageIn(browser, "en", sideways);
  await noStore.evaluateOnNewDocument(() => Object.defineProperty(window, "indexedDB", { get: () => undefined }));
  await noStore.goto(second.url);
  await ready(noStore);
  const note = await shown(noStore, "note");
  check(note.includes(words.en.noStorage), `without storage the game starts and says so (${note})`);
  await noStore.close();
  // The first touch starts the sound when it ends (a touch begun is no activation) and asks for
  // full screen; a hidden tab holds the sound; leaving full screen shows the button that asks again.
  {
    const page = await pageIn(browser, "en", sideways);
    await page.goto(second.url);
    await ready(page);
    const sound = () => page.evaluate(() => boxworkSound.context.state);
    // This browser lets any page play: held here as a stricter browser holds it until a touch.
    await page.evaluate(() => boxworkSound.context.suspend());
    const before = await sound();
    const cdp = await page.createCDPSession();
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: 450, y: 200, id: 0 }] });
    await sleep(300);
    const held = await sound();
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForFunction(() => boxworkSound.context.state === "running", { timeout: 5000 }).catch(() => {});
    const after = await sound();
    check(before === "suspended" && held === "suspended" && after === "running",
          `the first touch starts the sound when it ends (${before}, ${held} while held, ${after})`);
    // The game's sound comes in stereo at 48 kHz, whatever rate the browser runs at.
    const heard = () => page.evaluate(() => ({ at: performance.now(), write: boxworkSound.write }));
    const start = await heard();
    await sleep(1000);
    const end = await heard();
    const perSecond = ((end.write - start.write) * 1000) / (end.at - start.at);
    const layout = await page.evaluate(() => ({ rate: boxworkSound.rate, browser: boxworkSound.context.sampleRate }));
    check(layout.rate === 48000 && perSecond > 0.7 * 96000 && perSecond < 1.3 * 96000,
          `the sound comes as two channels at ${layout.rate} Hz (${Math.round(perSecond)} samples a second, the browser at ${layout.browser} Hz)`);
    const full = await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 }).then(() => true, () => false);
    check(full, "the first touch asks for full screen");
    await page.evaluate(() => document.exitFullscreen());
    const button = await page.waitForFunction(() => getComputedStyle(document.getElementById("fullscreen")).display !== "none",
                                              { timeout: 5000 }).then(() => true, () => false);
    check(button, "leaving full screen shows the full-screen button");
    const other = await browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => boxworkSound.context.state === "suspended", { timeout: 5000 }).catch(() => {});
    const hidden = await sound();
    await page.bringToFront();
    await page.waitForFunction(() => boxworkSound.context.state === "running", { timeout: 5000 }).catch(() => {});
    check(hidden === "suspended" && (await sound()) === "running", `the sound holds while the tab is hidden (${hidden}) and goes on after`);
    await other.close();
    await page.close();
  }
} catch (e) {
  check(false, e.stack || e.message);
} finally {
  await browser.close();
  server.close();
}

// A browser without WebGL 2 says so in words.
{
  const plain = await launch(sideways.width, sideways.height, ["--disable-webgl2"]);
  try {
    const page = await pageIn(plain, "en", sideways);
    await page.goto(second.url);
    await page.waitForFunction(() => document.getElementById("message").classList.contains("shown"), { timeout: 20000 });
    const message = await shown(page, "message");
    check(message.includes(words.en.noWebGl), `without WebGL 2 the page says so (${message})`);
  } catch (e) {
    check(false, e.message);
  } finally {
    await plain.close();
  }
}

second?.close();
finish();
