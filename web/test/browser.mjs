// Debian's chromium, headless, with a fresh profile, over the page: served
// from web/ on a free loopback port, or at a given address.

import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

export const Web = join(dirname(fileURLToPath(import.meta.url)), '..');

const Arten = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

function Dienen() {
  const Server = createServer((Anfrage, Antwort) => {
    const Pfad = normalize(decodeURIComponent(new URL(Anfrage.url, 'http://x').pathname));
    const Datei = join(Web, Pfad.endsWith('/') ? Pfad + 'index.html' : Pfad);
    try {
      if (!Datei.startsWith(Web) || !statSync(Datei).isFile()) throw new Error();
      Antwort.writeHead(200, { 'Content-Type': Arten[extname(Datei)] || 'application/octet-stream' });
      Antwort.end(readFileSync(Datei));
    } catch {
      Antwort.writeHead(404);
      Antwort.end();
    }
  });
  return new Promise((Fertig) => Server.listen(0, '127.0.0.1', () => Fertig(Server)));
}

// Url: where the page is; without it web/ is served (the module, zentavo.js
// and zentavo.wasm, must then lie there). Service workers are blocked unless
// asked for. Ende() closes everything.
export async function Starten(Url, { Dienste = false } = {}) {
  const Server = Url ? null : await Dienen();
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
