// Debian's chromium, headless, with a fresh profile, over the page: served
// from web/ on a free loopback port, or at a given address.

import { chromium } from 'playwright-core';
import { Dienen } from '../dienen.mjs';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

// The folder served: the built page (ZENTAVO_SEITE_ORDNER, as
// scripts/web-bauen.sh puts it together), or web/ itself with the module
// copied beside it.
export const Web = process.env.ZENTAVO_SEITE_ORDNER
  ? normalize(process.env.ZENTAVO_SEITE_ORDNER)
  : join(dirname(fileURLToPath(import.meta.url)), '..');

// Url: where the page is; without it web/ is served (the module, zentavo.js
// and zentavo.wasm, must then lie there). Service workers are blocked unless
// asked for. Ende() closes everything.
export async function Starten(Url, { Dienste = false } = {}) {
  const Server = Url ? null : await Dienen(Web);
  const Profil = mkdtempSync(join(tmpdir(), 'zentavo-chromium-'));
  const Browser = await chromium.launchPersistentContext(Profil, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    serviceWorkers: Dienste ? 'allow' : 'block',
    acceptDownloads: true,
  });
  return {
    Browser,
    Url: Url || `http://127.0.0.1:${Server.address().port}/`,
    async Ende() {
      await Browser.close();
      rmSync(Profil, { recursive: true, force: true });
      if (Server) Server.close();
    },
  };
}

// Errors and warnings of a page, besides the blocked service worker.
export function Konsole(Seite) {
  const Meldungen = [];
  Seite.on('console', (M) => {
    if ((M.type() === 'error' || M.type() === 'warning') && !M.text().includes('blocked by Playwright'))
      Meldungen.push(M.text());
  });
  Seite.on('pageerror', (E) => Meldungen.push(String(E)));
  return Meldungen;
}

// Types a pair and presses Return in the second field; waits for the log.
export async function Berechnen(Seite, Text1, Text2) {
  await Seite.fill('#objekt1', Text1);
  await Seite.fill('#objekt2', Text2);
  const Vorher = await Seite.$eval('#protokoll', (E) => E.value.length);
  await Seite.press('#objekt2', 'Enter');
  await Seite.waitForFunction((V) => document.getElementById('protokoll').value.length > V, Vorher);
}
