// The page's module under node, without a browser: its JSON line is the
// desktop calculator's, the path and the picture of the last click come
// back without calculating the pair again, and the log file's bytes go
// both ways.
//   node --no-experimental-fetch modul.test.mjs   (the module from ZENTAVO_SEITE_ORDNER or web/)

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const Web = process.env.ZENTAVO_SEITE_ORDNER || new URL('..', import.meta.url).pathname;
const ZentavoModul = createRequire(import.meta.url)(join(Web, 'zentavo.js'));
const Rechner = process.env.ZENTAVO_RECHNER ||
  new URL('../../build-test/zentavo-rechner', import.meta.url).pathname;
const Optionen = { weg: true, wegProtokoll: false, bild: true, json: true, breite: 600, hoehe: 400,
                   ansicht: 'schraeg', zoom: 1 };

test('die JSON-Zeile ist die des Rechners auf dem Desktop', async () => {
  const Modul = await ZentavoModul();
  const Paar = ['K: (x1 - 1)^2 + (x2 + 2)^2 + (x3 - 3)^2 = 9', 'g: x = (0|0|0) + r·(1|1|1)'];
  const R = Modul.berechnen(Paar[0], Paar[1], Optionen);
  const Erwartet = execFileSync(Rechner, ['--json', ...Paar], { encoding: 'utf8' }).trimEnd();
  assert.equal(R.json, Erwartet);
  assert.match(R.weg.html, /Antwort/);
  assert.match(R.svg, /<svg/);
});

test('Weg und Bild der letzten Rechnung, ohne sie zu wiederholen', async () => {
  const Modul = await ZentavoModul();
  const Erst = Modul.berechnen('(1, 2, 3)', '(1, 2, 2) x - 3', Optionen);
  assert.deepEqual(Modul.weg().zeilen, Erst.weg.zeilen);
  const Gedreht = Modul.bild({ ...Optionen, ansicht: { drehung: 40, neigung: 10 } });
  assert.match(Gedreht, /<svg/);
  assert.notEqual(Gedreht, Erst.svg);
  // A text not understood ends the last calculation: no path, no picture.
  Modul.berechnen('(1|2|', '(1, 2, 3)', Optionen);
  assert.equal(Modul.weg(), null);
  assert.equal(Modul.bild(Optionen), null);
});

test('die Protokolldatei: Windows-1252 mit CR LF hin und zurück', async () => {
  const Modul = await ZentavoModul();
  const Bytes = Modul.logdateiBytes(['Grüße', 'x'], false);
  assert.deepEqual([...Bytes], [0x47, 0x72, 0xfc, 0xdf, 0x65, 0x0d, 0x0a, 0x78, 0x0d, 0x0a]);
  const Log = Modul.logdateiLesen(Bytes);
  assert.equal(Log.fehler, '');
  assert.deepEqual(Log.zeilen, ['Grüße', 'x']);
  assert.equal(Log.ohneSchlussumbruch, false);
});
