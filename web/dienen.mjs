// Serves a folder (the built page) on 127.0.0.1, on a free port, for a look
// in the browser or for the browser tests; run as a script it prints the
// address and serves until Ctrl+C.
//   node web/dienen.mjs ORDNER [PORT]
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import { extname, join, normalize, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const Arten = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// The server, listening once the promise is kept; files outside the folder
// are not found.
export function Dienen(Ordner, Port = 0) {
  const Wurzel = resolve(Ordner);
  const Server = createServer((Anfrage, Antwort) => {
    const Pfad = normalize(decodeURIComponent(new URL(Anfrage.url, 'http://x').pathname));
    const Datei = join(Wurzel, Pfad.endsWith('/') ? `${Pfad}index.html` : Pfad);
    try {
      if (!Datei.startsWith(Wurzel) || !statSync(Datei).isFile()) throw new Error();
      Antwort.writeHead(200, { 'Content-Type': Arten[extname(Datei)] || 'application/octet-stream' });
      Antwort.end(readFileSync(Datei));
    } catch {
      Antwort.writeHead(404);
      Antwort.end();
    }
  });
  return new Promise((Fertig) => Server.listen(Port, '127.0.0.1', () => Fertig(Server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const Server = await Dienen(process.argv[2] || '.', Number(process.argv[3] || 0));
  console.log(`Zentavo im Browser: http://127.0.0.1:${Server.address().port}/  (Ende mit Strg+C)`);
}
