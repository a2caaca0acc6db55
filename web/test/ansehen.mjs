// Looks at the page as a user would: Debian's chromium, headless, at the
// sizes of school iPads, a phone and desktops. Types two pairs, opens the
// path, a menu and the dialogs, takes a screenshot of each state and reports
// anything outside the viewport or lying over something else.
//
//   node ansehen.mjs --aus DIR [--url URL]
//
// Without --url it serves web/ itself on a free loopback port; the module
// (zentavo.js, zentavo.wasm) must then lie in web/.

import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { Berechnen, Konsole, Starten } from './browser.mjs';

const Groessen = [
  { name: 'ipad-hoch-768', width: 768, height: 1024 },
  { name: 'ipad-hoch-810', width: 810, height: 1080 },
  { name: 'ipad-quer-1024', width: 1024, height: 768 },
  { name: 'ipad-quer-1180', width: 1180, height: 820 },
  { name: 'telefon-360', width: 360, height: 740 },
  { name: 'desktop-1280', width: 1280, height: 800 },
  { name: 'desktop-1920', width: 1920, height: 1080 },
];

const Paare = [
  ['(1, 2, 3)', '(1, 2, 3) + r (3, 4, -5.3)'],
  ['g: x = (1|0|2) + r·(1|1|0)', 'h: x = (0|2|0) + s·(0|1|1)'],
];

function Argument(Name) {
  const i = process.argv.indexOf(Name);
  return i > 0 ? process.argv[i + 1] : undefined;
}

// Visible boxes that must lie inside the viewport and not on each other.
async function Pruefen(Seite, Name) {
  return Seite.evaluate((Name) => {
    const Auswahl = ['.menueleiste > .menue > .menueknopf', '.menueleiste > .menueknopf', '.reiter [role=tab]',
      'h1', '.feld label', '.feld input', '.art', '#fehler', '#berechnen', '#protokoll', '#bild',
      '.leiste button', '#wegtext'];
    const Boxen = [];
    for (const Wahl of Auswahl) {
      for (const E of document.querySelectorAll(Wahl)) {
        const R = E.getBoundingClientRect();
        const Stil = getComputedStyle(E);
        if (R.width === 0 || R.height === 0 || Stil.visibility === 'hidden' || Stil.display === 'none') continue;
        if (E.closest('[hidden]') || !E.checkVisibility()) continue;
        Boxen.push({ Name: Wahl + (E.id ? '#' + E.id : '') + ' "' + (E.textContent || '').trim().slice(0, 20) + '"', R });
      }
    }
    const Fehler = [];
    const W = innerWidth, H = innerHeight;
    for (const B of Boxen) {
      const { left, top, right, bottom } = B.R;
      if (left < -0.5 || top < -0.5 || right > W + 0.5 || bottom > H + 0.5)
        Fehler.push(`${Name}: ${B.Name} ausserhalb (${left.toFixed(0)},${top.toFixed(0)},${right.toFixed(0)},${bottom.toFixed(0)})`);
    }
    for (let i = 0; i < Boxen.length; ++i)
      for (let k = i + 1; k < Boxen.length; ++k) {
        const A = Boxen[i].R, B = Boxen[k].R;
        const X = Math.min(A.right, B.right) - Math.max(A.left, B.left);
        const Y = Math.min(A.bottom, B.bottom) - Math.max(A.top, B.top);
        if (X > 0.5 && Y > 0.5) Fehler.push(`${Name}: ${Boxen[i].Name} liegt auf ${Boxen[k].Name}`);
      }
    const S = document.scrollingElement;
    if (S.scrollWidth > W || S.scrollHeight > H) Fehler.push(`${Name}: Seite rollt (${S.scrollWidth}x${S.scrollHeight})`);
    return Fehler;
  }, Name);
}

async function Bildfertig(Seite) {
  await Seite.waitForSelector('#bildinhalt svg', { timeout: 15000 }).catch(() => {});
  await Seite.waitForTimeout(300);
}

async function main() {
  const Aus = Argument('--aus');
  if (!Aus) throw new Error('--aus DIR fehlt');
  mkdirSync(Aus, { recursive: true });
  const { Browser, Url, Ende } = await Starten(Argument('--url'));
  const Befunde = [];
  try {
    for (const G of Groessen) {
      const Seite = await Browser.newPage();
      await Seite.setViewportSize({ width: G.width, height: G.height });
      const Meldungen = Konsole(Seite);
      await Seite.goto(Url);
      await Seite.evaluate(() => localStorage.clear());
      await Seite.reload();
      await Seite.screenshot({ path: join(Aus, `${G.name}-1-leer.png`) });
      Befunde.push(...await Pruefen(Seite, `${G.name} leer`));
      for (const [A, B] of Paare) await Berechnen(Seite, A, B);
      const Einzeln = await Seite.isVisible('#reiter-weg');
      if (!Einzeln) await Bildfertig(Seite);
      await Seite.screenshot({ path: join(Aus, `${G.name}-2-gerechnet.png`) });
      Befunde.push(...await Pruefen(Seite, `${G.name} gerechnet`));
      if (Einzeln) {
        await Seite.click('#reiter-weg');
        await Bildfertig(Seite);
        await Seite.screenshot({ path: join(Aus, `${G.name}-3-weg.png`) });
        Befunde.push(...await Pruefen(Seite, `${G.name} weg`));
        await Seite.click('#reiter-rechnen');
      }
      await Seite.fill('#objekt1', '(1|2|');
      await Seite.press('#objekt1', 'Enter');
      await Seite.waitForTimeout(300);
      await Seite.screenshot({ path: join(Aus, `${G.name}-4-fehler.png`) });
      Befunde.push(...await Pruefen(Seite, `${G.name} fehler`));
      await Seite.click('#knopf-extras');
      await Seite.screenshot({ path: join(Aus, `${G.name}-5-menue.png`) });
      Befunde.push(...await Seite.$eval('#menue-extras', (Liste, Name) => {
        const R = Liste.getBoundingClientRect();
        return R.left < 0 || R.right > innerWidth || R.bottom > innerHeight ? [`${Name}: Menü ausserhalb`] : [];
      }, G.name));
      await Seite.keyboard.press('Escape');
      await Seite.click('.menueleiste > [data-befehl=info]');
      await Seite.screenshot({ path: join(Aus, `${G.name}-6-info.png`) });
      await Seite.keyboard.press('Escape');
      if (Meldungen.length) Befunde.push(`${G.name}: Konsole: ${Meldungen.join(' | ')}`);
      await Seite.close();
    }
  } finally {
    await Ende();
  }
  for (const B of Befunde) console.log(B);
  console.log(Befunde.length ? `${Befunde.length} Befunde` : 'keine Befunde');
  process.exitCode = Befunde.length ? 1 : 0;
}

main().catch((E) => {
  console.error(E);
  process.exit(2);
});
