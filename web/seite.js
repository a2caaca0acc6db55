// Zentavo's window in a browser. Every result comes from the module
// (zentavo.js, ZentavoModul()): this script only shows what it returns,
// keeps the log, the inputs and the view of the picture, and moves bytes
// between the module and the user's files. It reads no object and computes
// no geometry.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);

  const Einzug = ' '.repeat(20);
  const Ablage = { objekt1: 'zentavo.objekt1', objekt2: 'zentavo.objekt2', protokoll: 'zentavo.protokoll',
                   ausgabe: 'zentavo.ausgabe', fett: 'zentavo.fett' };
  const LeererWeg = $('wegtext').innerHTML;
  const Einzelansicht = window.matchMedia('(max-width: 699px), (max-height: 499px)');

  const Edit1 = $('objekt1'), Edit2 = $('objekt2'), Memo2 = $('protokoll'), Fehler = $('fehler');
  const Art1 = $('art1'), Art2 = $('art2'), Bild = $('bild'), Bildinhalt = $('bildinhalt'), Wegtext = $('wegtext');

  const Zustand = {
    letzte: null,   // the inputs of the last calculation that wrote lines
    gezeigt: null,  // the calculation whose path and picture are shown
    weg: null,      // the path shown, { zeilen, html }
    // The view of the picture: the oblique view, or a free view turned by
    // dragging; the zoom goes with both.
    ansicht: 'schraeg',
    zoom: 1,
    fett: false,
    ausgabe: false,
    speichername: 'Protokoll.ZTV',
    bildname: 'Bild.svg',
    svg: null,      // the picture shown, as the module wrote it
  };

  // ---- The module ----

  // What needs the layout (a scroll position, a text's width) waits for
  // the next frame, which lays out once: measured at once, each change of a
  // click would lay out the page again. One task per name and frame.
  const Vorhaben = new Map();
  function VorDemZeichnen(Name, Aufgabe) {
    if (Vorhaben.size === 0)
      window.requestAnimationFrame(() => {
        const Jetzt = [...Vorhaben.values()];
        Vorhaben.clear();
        Jetzt.forEach((A) => A());
      });
    Vorhaben.set(Name, Aufgabe);
  }

  const Modul = typeof ZentavoModul === 'function'
    ? ZentavoModul()
    : Promise.reject(new Error('zentavo.js fehlt'));

  Modul.then((Rechner) => {
    const Texte = Rechner.texte();
    $('infotext').textContent = Texte.info || '';
    $('schultext').textContent = Texte.schulschreibweise || '';
  }).catch(() => {
    FehlerZeigen('Das Rechenprogramm der Seite konnte nicht geladen werden.');
  });

  // ---- The log: the desktop's Memo as a text area ----

  // A log whose text does not end with a line break (a file loaded without
  // one) keeps it that way: the new line joins with a break before it.
  // A click's lines go in at once: the text area lays out its whole text
  // at every change.
  function ZeilenAnhaengen(Zeilen) {
    if (Zeilen.length === 0) return;
    const Text = Memo2.value;
    const MitUmbruch = Text === '' || Text.endsWith('\n');
    Memo2.value = MitUmbruch ? Text + Zeilen.join('\n') + '\n' : Text + '\n' + Zeilen.join('\n');
    VorDemZeichnen('protokoll', () => { Memo2.scrollTop = Memo2.scrollHeight; });
  }

  // The log as its file holds it: a line separator ends a line as a break
  // does; the text ends with a line break exactly when its last line is empty.
  function LogText() {
    const Zeilen = Memo2.value.split(/[\n\u2028\u2029]/);
    const OhneSchlussumbruch = Zeilen[Zeilen.length - 1] !== '';
    if (!OhneSchlussumbruch) Zeilen.pop();
    return { zeilen: Zeilen, ohneSchlussumbruch: OhneSchlussumbruch };
  }

  function LogErsetzen(Log) {
    let Text = Log.zeilen.join('\n');
    if (Log.zeilen.length > 0 && !Log.ohneSchlussumbruch) Text += '\n';
    Memo2.value = Text;
  }

  function AusgabeSichtbar(Sichtbar) {
    Zustand.ausgabe = Sichtbar;
    Memo2.classList.toggle('verborgen', !Sichtbar);
  }

  function AusgabeFett(Fett = true) {
    Zustand.fett = Fett;
    Memo2.classList.toggle('fett', Fett);
  }

  // ---- The window's labels ----

  // The label's line fits the calculation's short texts; a message about a
  // text not understood is longer and wraps in a smaller type.
  function FehlerZeigen(Text) {
    if (Fehler.textContent === Text) return;
    Fehler.textContent = Text;
    Fehler.classList.remove('lang');
    if (Text !== '') VorDemZeichnen('fehler', FehlerlaengePruefen);
  }

  function FehlerlaengePruefen() {
    Fehler.classList.remove('lang');
    Fehler.style.whiteSpace = 'nowrap';
    const Lang = Fehler.scrollWidth > Fehler.clientWidth + 1;
    Fehler.style.whiteSpace = '';
    Fehler.classList.toggle('lang', Lang);
  }

  // A hidden label no longer describes its field.
  function ArtenSichtbar(Sichtbar) {
    for (const [Feld, Art] of [[Edit1, Art1], [Edit2, Art2]]) {
      Art.classList.toggle('verborgen', !Sichtbar);
      if (Sichtbar) Feld.setAttribute('aria-describedby', Art.id);
      else Feld.removeAttribute('aria-describedby');
    }
  }

  function ArtenZeigen(Text1, Text2) {
    Art1.textContent = Text1;
    Art2.textContent = Text2;
  }

  // Says a text to screen readers; cleared first so that the same text is
  // said again.
  function Ansagen(Text) {
    const Ansage = $('ansage');
    Ansage.textContent = '';
    window.setTimeout(() => { Ansage.textContent = Text; }, 60);
  }

  // ---- Berechnen ----

  function WegSichtbar() {
    return !Einzelansicht.matches || document.body.dataset.reiter === 'weg';
  }

  function Optionen(MitWeg, WegProtokoll) {
    const Breite = Math.floor(Bild.clientWidth), Hoehe = Math.floor(Bild.clientHeight);
    const Frei = Zustand.ansicht !== 'schraeg';
    return {
      weg: MitWeg,
      wegProtokoll: WegProtokoll,
      bild: MitWeg && Breite > 0 && Hoehe > 0,
      breite: Breite,
      hoehe: Hoehe,
      ansicht: Frei ? { drehung: Zustand.ansicht.drehung, neigung: Zustand.ansicht.neigung } : 'schraeg',
      zoom: Zustand.zoom,
      koordinatenwege: $('koordinatenwege').checked,
      kaestchen: $('kaestchen').checked,
    };
  }

  // Runs one call of the module; a fault that escapes it ends the command
  // with the error message box, as in the window.
  async function Rechnen(Aufruf) {
    try {
      return Aufruf(await Modul);
    } catch (Fehlerfall) {
      await Nachricht(Fehlerfall && Fehlerfall.message ? Fehlerfall.message : String(Fehlerfall), true);
      return null;
    }
  }

  async function Berechnen() {
    const Text1 = Edit1.value, Text2 = Edit2.value;
    const MitWeg = WegSichtbar();
    const WegProtokoll = $('wegprotokoll').getAttribute('aria-checked') === 'true';
    const R = await Rechnen((Rechner) => Rechner.berechnen(Text1, Text2, Optionen(MitWeg, WegProtokoll)));
    if (!R) return;
    // A property the calculation left alone comes as null and stays as it is.
    if (typeof R.fehler === 'string') FehlerZeigen(R.fehler);
    if (typeof R.artenSichtbar === 'boolean') ArtenSichtbar(R.artenSichtbar);
    if (typeof R.art1 === 'string' && typeof R.art2 === 'string') ArtenZeigen(R.art1, R.art2);
    if (R.infoSichtbar === false) $('dialog-info').close();
    if (typeof R.ausgabeSichtbar === 'boolean') AusgabeSichtbar(R.ausgabeSichtbar);
    if (R.fett) AusgabeFett();
    // The lines as the window's log gets them, the path's lines inside the
    // block when "Lösungsweg ins Protokoll" is checked.
    const Zeilen = R.zeilen || [];
    ZeilenAnhaengen(Zeilen);
    ProtokollSichern();
    if (Zeilen.length > 0) {
      Zustand.letzte = { text1: Text1, text2: Text2 };
      if (MitWeg) {
        Zustand.gezeigt = Zustand.letzte;
        if (R.weg) WegZeigen(R.weg);
        if (R.svg) BildZeigen(R.svg);
      }
    }
    ErgebnisAnsagen(R, Zeilen);
    if (R.meldung) await Nachricht(R.meldung, true);
  }

  // The block's lines for the screen reader: without the path (it is in the
  // log and in its own view) and without the separator's rules.
  function ErgebnisAnsagen(R, Zeilen) {
    let Block = Zeilen;
    const Weg = R.wegProtokoll || [];
    if (Weg.length > 0) {
      const Anfang = Zeilen.indexOf(Weg[0]);
      if (Anfang >= 0) Block = Zeilen.slice(0, Anfang);
    }
    const Lesbar = Block.filter((Zeile) => /[\p{L}\p{N}]/u.test(Zeile));
    const Teile = [];
    if (R.fehler) Teile.push(R.fehler);
    Teile.push(...Lesbar);
    if (Teile.length > 0) Ansagen(Teile.join('\n'));
  }

  $('eingabe').addEventListener('submit', (Ereignis) => {
    Ereignis.preventDefault();
    Berechnen();
  });

  // ---- Solution path and picture ----

  // The path's HTML, with what a page must not run taken out. The page's
  // policy refuses style attributes in markup, also while parsing: they are
  // renamed inside the tags first (text holds no "<", the core escapes it)
  // and set through the style object.
  function HtmlFragment(Html) {
    const Umbenannt = Html.replace(/(<[^<>]*?\s)style=/gi, '$1data-stil=');
    const Dokument = new DOMParser().parseFromString(Umbenannt, 'text/html');
    Dokument.body.querySelectorAll('script, style, link, iframe, object, embed, img').forEach((e) => e.remove());
    for (const Element of Dokument.body.querySelectorAll('*'))
      for (const Attribut of [...Element.attributes])
        if (Attribut.name.startsWith('on')) Element.removeAttribute(Attribut.name);
    const Fragment = document.createDocumentFragment();
    for (const Knoten of [...Dokument.body.childNodes]) Fragment.append(document.adoptNode(Knoten));
    for (const Element of Fragment.querySelectorAll('[data-stil]')) {
      Element.style.cssText = Element.dataset.stil;
      Element.removeAttribute('data-stil');
    }
    return Fragment;
  }

  // Screen readers get the path's lines as the log writes them: the
  // column vectors' stacked bracket parts read as a list of glyph names.
  function WegZeigen(Weg) {
    Zustand.weg = Weg;
    const Satz = document.createElement('div');
    Satz.setAttribute('aria-hidden', 'true');
    Satz.append(HtmlFragment(Weg.html));
    const Klartext = document.createElement('div');
    Klartext.className = 'nurvorleser';
    for (const Zeile of Weg.zeilen) {
      const Absatz = document.createElement('p');
      Absatz.textContent = Zeile;
      Klartext.append(Absatz);
    }
    Wegtext.replaceChildren(Satz, Klartext);
    VorDemZeichnen('weg', () => { Wegtext.scrollTop = 0; });
  }

  // The picture's SVG as elements of the page, shown in the same frame (an
  // image would be decoded first, which takes longer than the calculation).
  // Only the drawing elements are taken over, without event handlers,
  // links or styles: nothing in it runs or is fetched.
  const SvgElemente = new Set(['svg', 'title', 'g', 'rect', 'line', 'polyline', 'polygon', 'path',
                               'circle', 'ellipse', 'text', 'tspan']);
  function SvgBild(Svg) {
    const Dokument = new DOMParser().parseFromString(Svg, 'image/svg+xml');
    const Wurzel = Dokument.documentElement;
    if (Wurzel.namespaceURI !== 'http://www.w3.org/2000/svg' || Wurzel.localName !== 'svg') return null;
    for (const Element of [Wurzel, ...Wurzel.querySelectorAll('*')]) {
      if (!SvgElemente.has(Element.localName) || Element.namespaceURI !== Wurzel.namespaceURI) {
        Element.remove();
        continue;
      }
      for (const Attribut of [...Element.attributes])
        if (/^on|href$|^style$/i.test(Attribut.localName)) Element.removeAttributeNode(Attribut);
    }
    Wurzel.querySelector('title')?.remove();
    Wurzel.setAttribute('aria-hidden', 'true');
    Wurzel.setAttribute('focusable', 'false');
    return document.importNode(Wurzel, true);
  }

  const Bildbeschreibung = Bild.getAttribute('aria-label');
  function BildZeigen(Svg) {
    const Neu = SvgBild(Svg);
    if (!Neu) return;
    Zustand.svg = Svg;
    Bildinhalt.replaceChildren(Neu);
    const Art = Zustand.ansicht === 'schraeg' ? 'Schrägbild der Objekte' : 'Gedrehte Ansicht der Objekte';
    Bild.setAttribute('aria-label', Art + '. ' + Bildbeschreibung.replace(/^Bild der Objekte\. /, ''));
  }

  function BildLeeren() {
    Zustand.svg = null;
    Bildinhalt.replaceChildren();
    Bild.setAttribute('aria-label', Bildbeschreibung);
  }

  // Shows the last calculation's path and picture where they are not shown
  // yet (the view was hidden when it ran).
  async function WegAnfordern() {
    const Letzte = Zustand.letzte;
    if (!WegSichtbar() || !Letzte || Zustand.gezeigt === Letzte) return;
    Zustand.gezeigt = Letzte;
    // The module keeps the last calculation: its path and picture are
    // shown, the pair is not calculated again.
    const Wahl = Optionen(true, false);
    const R = await Rechnen((Rechner) => ({ weg: Rechner.weg(), svg: Wahl.bild ? Rechner.bild(Wahl) : null }));
    if (!R || Zustand.letzte !== Letzte) return;
    if (R.weg) WegZeigen(R.weg);
    if (R.svg) BildZeigen(R.svg);
  }

  // The picture again in the present view and size: one call per frame at
  // most, however many moves the frame had.
  let BildGeplant = false;
  function BildNeu() {
    if (BildGeplant) return;
    BildGeplant = true;
    window.requestAnimationFrame(async () => {
      BildGeplant = false;
      const Letzte = Zustand.gezeigt;
      if (!Letzte || !WegSichtbar()) return;
      const Wahl = Optionen(false, false);
      if (Wahl.breite <= 0 || Wahl.hoehe <= 0) return;
      const Svg = await Rechnen((Rechner) => Rechner.bild(Wahl));
      if (Svg && Zustand.gezeigt === Letzte) BildZeigen(Svg);
    });
  }

  // The free view starts looking along (2 | 1 | 1), the direction the
  // oblique view projects along; half a degree per pixel, as in the window.
  function Drehen(Dx, Dy) {
    if (Zustand.ansicht === 'schraeg')
      Zustand.ansicht = { drehung: Math.atan2(1, 2) * 180 / Math.PI, neigung: Math.asin(1 / Math.sqrt(6)) * 180 / Math.PI };
    Zustand.ansicht.drehung -= 0.5 * Dx;
    Zustand.ansicht.neigung = Math.min(89, Math.max(-89, Zustand.ansicht.neigung + 0.5 * Dy));
    BildNeu();
  }

  function Zoomen(Faktor) {
    Zustand.zoom = Math.min(20, Math.max(0.2, Zustand.zoom * Faktor));
    BildNeu();
  }

  function SchraegbildZeigen() {
    Zustand.ansicht = 'schraeg';
    Zustand.zoom = 1;
    BildNeu();
  }

  // 30° further round; from the oblique view the window's first free view.
  function AnsichtDrehen() {
    if (Zustand.ansicht === 'schraeg') Zustand.ansicht = { drehung: 30, neigung: 20 };
    else Zustand.ansicht.drehung = (Zustand.ansicht.drehung + 30) % 360;
    BildNeu();
  }

  $('schraegbild').addEventListener('click', SchraegbildZeigen);
  // Off at every start, as in the window: the browser would restore them.
  for (const Wahl of [$('koordinatenwege'), $('kaestchen')]) {
    Wahl.checked = false;
    Wahl.addEventListener('change', BildNeu);
  }
  $('massstab').checked = false;
  $('dpi').value = '96';
  $('drehen').addEventListener('click', AnsichtDrehen);

  // One finger or the mouse turns, two fingers zoom.
  const Zeiger = new Map();
  let Fingerabstand = 0;
  const Abstand = () => {
    const [A, B] = [...Zeiger.values()];
    return Math.hypot(A.x - B.x, A.y - B.y);
  };
  Bild.addEventListener('pointerdown', (E) => {
    if (E.pointerType === 'mouse' && E.button !== 0) return;
    Bild.setPointerCapture(E.pointerId);
    Zeiger.set(E.pointerId, { x: E.clientX, y: E.clientY });
    Fingerabstand = Zeiger.size === 2 ? Abstand() : 0;
    Bild.classList.add('ziehen');
  });
  Bild.addEventListener('pointermove', (E) => {
    const Alt = Zeiger.get(E.pointerId);
    if (!Alt) return;
    Zeiger.set(E.pointerId, { x: E.clientX, y: E.clientY });
    if (Zeiger.size === 1) {
      Drehen(E.clientX - Alt.x, E.clientY - Alt.y);
    } else if (Zeiger.size === 2) {
      const Neu = Abstand();
      if (Fingerabstand > 0 && Neu > 0) Zoomen(Neu / Fingerabstand);
      Fingerabstand = Neu;
    }
  });
  const ZeigerWeg = (E) => {
    Zeiger.delete(E.pointerId);
    Fingerabstand = 0;
    if (Zeiger.size === 0) Bild.classList.remove('ziehen');
  };
  Bild.addEventListener('pointerup', ZeigerWeg);
  Bild.addEventListener('pointercancel', ZeigerWeg);
  Bild.addEventListener('wheel', (E) => {
    E.preventDefault();
    const Pixel = E.deltaY * (E.deltaMode === 1 ? 40 : E.deltaMode === 2 ? 800 : 1.2);
    Zoomen(Math.pow(1.0015, -Pixel));
  }, { passive: false });
  // Safari's trackpad pinch.
  let Geste = 1;
  Bild.addEventListener('gesturestart', (E) => { E.preventDefault(); Geste = 1; });
  Bild.addEventListener('gesturechange', (E) => { E.preventDefault(); Zoomen(E.scale / Geste); Geste = E.scale; });
  Bild.addEventListener('keydown', (E) => {
    const Tasten = {
      ArrowLeft: () => Drehen(-10, 0), ArrowRight: () => Drehen(10, 0),
      ArrowUp: () => Drehen(0, -10), ArrowDown: () => Drehen(0, 10),
      '+': () => Zoomen(1.2), '=': () => Zoomen(1.2), '-': () => Zoomen(1 / 1.2),
      Home: SchraegbildZeigen,
    };
    if (!Tasten[E.key] || E.altKey || E.ctrlKey || E.metaKey) return;
    E.preventDefault();
    Tasten[E.key]();
  });

  let Groessenwarten = 0;
  new ResizeObserver(() => {
    window.clearTimeout(Groessenwarten);
    Groessenwarten = window.setTimeout(BildNeu, 150);
  }).observe(Bild);
  window.addEventListener('resize', FehlerlaengePruefen);

  $('kopieren').addEventListener('click', async () => {
    const Text = Zustand.weg ? Zustand.weg.zeilen.join('\n') : Wegtext.innerText;
    const Html = Zustand.weg ? Wegtext.firstElementChild.innerHTML : Wegtext.innerHTML;
    try {
      await navigator.clipboard.write([new ClipboardItem({
        'text/html': new Blob([Html], { type: 'text/html' }),
        'text/plain': new Blob([Text], { type: 'text/plain' }),
      })]);
    } catch {
      try { await navigator.clipboard.writeText(Text); } catch { return; }
    }
    Ansagen('Lösungsweg kopiert');
  });

  // ---- Tabs on small screens ----

  const Reiter = { rechnen: $('reiter-rechnen'), weg: $('reiter-weg') };

  function ReiterWaehlen(Name, Fokus) {
    document.body.dataset.reiter = Name;
    for (const [Schluessel, Knopf] of Object.entries(Reiter)) {
      const Gewaehlt = Schluessel === Name;
      Knopf.setAttribute('aria-selected', String(Gewaehlt));
      Knopf.tabIndex = Gewaehlt ? 0 : -1;
    }
    if (Fokus) Reiter[Name].focus();
    WegAnfordern();
  }

  function ReiterRollen() {
    for (const [Name, Knopf] of Object.entries(Reiter)) {
      const Teil = $(Name);
      if (Einzelansicht.matches) {
        Teil.setAttribute('role', 'tabpanel');
        Teil.setAttribute('aria-labelledby', Knopf.id);
      } else {
        Teil.removeAttribute('role');
        Teil.setAttribute('aria-labelledby', Name === 'rechnen' ? 'titel' : 'weg-titel');
      }
    }
    WegAnfordern();
  }

  for (const Knopf of Object.values(Reiter)) {
    Knopf.addEventListener('click', () => ReiterWaehlen(Knopf === Reiter.weg ? 'weg' : 'rechnen', false));
    Knopf.addEventListener('keydown', (E) => {
      if (!['ArrowLeft', 'ArrowRight', 'Home', 'End'].includes(E.key)) return;
      E.preventDefault();
      const Weiter = E.key === 'End' || (E.key !== 'Home' && Knopf === Reiter.rechnen);
      ReiterWaehlen(Weiter ? 'weg' : 'rechnen', true);
    });
  }
  Einzelansicht.addEventListener('change', ReiterRollen);

  // ---- Menus: buttons that open a list; keys as in a desktop menu ----

  const Menues = [...document.querySelectorAll('.menue')].map((Menue) => ({
    knopf: Menue.querySelector('.menueknopf'),
    liste: Menue.querySelector('[role="menu"]'),
  }));
  const Eintraege = (Menue) => [...Menue.liste.querySelectorAll('[role^="menuitem"]')];
  let Rueckfokus = null;

  function MenueOeffnen(Menue, Letzter) {
    Menues.forEach((Anderes) => { if (Anderes !== Menue) MenueSchliessen(Anderes, false); });
    Menue.liste.hidden = false;
    Menue.knopf.setAttribute('aria-expanded', 'true');
    // On a narrow screen the list moves left until it fits.
    Menue.liste.style.left = '';
    const Ueberstand = Menue.liste.getBoundingClientRect().right - (document.documentElement.clientWidth - 4);
    if (Ueberstand > 0) Menue.liste.style.left = `${-Ueberstand}px`;
    const Liste = Eintraege(Menue);
    Liste[Letzter ? Liste.length - 1 : 0].focus();
  }

  function MenueSchliessen(Menue, Fokus) {
    if (Menue.liste.hidden) return;
    Menue.liste.hidden = true;
    Menue.knopf.setAttribute('aria-expanded', 'false');
    if (Fokus) Menue.knopf.focus();
  }

  Menues.forEach((Menue, Nummer) => {
    Menue.knopf.addEventListener('click', () => {
      if (Menue.liste.hidden) MenueOeffnen(Menue, false);
      else MenueSchliessen(Menue, true);
    });
    Menue.knopf.addEventListener('keydown', (E) => {
      if (E.key === 'Escape') return MenueSchliessen(Menue, true);
      if (E.key !== 'ArrowDown' && E.key !== 'ArrowUp') return;
      E.preventDefault();
      MenueOeffnen(Menue, E.key === 'ArrowUp');
    });
    Menue.liste.addEventListener('keydown', (E) => {
      const Liste = Eintraege(Menue);
      const Hier = Liste.indexOf(document.activeElement);
      const Nachbar = (Schritt) => Menues[(Nummer + Schritt + Menues.length) % Menues.length];
      const Tasten = {
        ArrowDown: () => Liste[(Hier + 1) % Liste.length].focus(),
        ArrowUp: () => Liste[(Hier - 1 + Liste.length) % Liste.length].focus(),
        Home: () => Liste[0].focus(),
        End: () => Liste[Liste.length - 1].focus(),
        Escape: () => MenueSchliessen(Menue, true),
        ArrowRight: () => MenueOeffnen(Nachbar(1), false),
        ArrowLeft: () => MenueOeffnen(Nachbar(-1), false),
      };
      if (E.key === 'Tab') return MenueSchliessen(Menue, false);
      if (!Tasten[E.key]) return;
      E.preventDefault();
      Tasten[E.key]();
    });
    for (const Eintrag of Eintraege(Menue)) {
      Eintrag.addEventListener('click', () => {
        MenueSchliessen(Menue, true);
        Rueckfokus = Menue.knopf;
        Befehl(Eintrag.dataset.befehl);
      });
    }
  });

  document.addEventListener('pointerdown', (E) => {
    for (const Menue of Menues)
      if (!Menue.knopf.parentElement.contains(E.target)) MenueSchliessen(Menue, false);
  });

  document.querySelectorAll('.menueleiste > [data-befehl]').forEach((Knopf) => {
    Knopf.addEventListener('click', () => {
      Rueckfokus = Knopf;
      Befehl(Knopf.dataset.befehl);
    });
  });

  function Befehl(Name) {
    const Befehle = {
      neu: Neu,
      oeffnen: () => $('dateiwahl').click(),
      speichern: Speichern,
      drucken: () => Drucken('protokoll'),
      info: () => DialogZeigen($('dialog-info')),
      schulschreibweise: () => DialogZeigen($('dialog-schulschreibweise')),
      loesungsweg: LoesungswegZeigen,
      wegprotokoll: () => {
        const Eintrag = $('wegprotokoll');
        Eintrag.setAttribute('aria-checked', String(Eintrag.getAttribute('aria-checked') !== 'true'));
      },
    };
    Befehle[Name]();
  }

  function LoesungswegZeigen() {
    if (Einzelansicht.matches) {
      ReiterWaehlen('weg', true);
      return;
    }
    WegAnfordern();
    Wegtext.focus();
  }

  // ---- Dialogs ----

  // A modal dialog; focus goes back to where the command came from. One
  // that is open already just shows its new content.
  function DialogZeigen(Dialog) {
    if (Dialog.open) return Promise.resolve('');
    const Zurueck = Rueckfokus || document.activeElement;
    Rueckfokus = null;
    return new Promise((Fertig) => {
      Dialog.addEventListener('close', () => {
        // Only where the browser left the focus nowhere: a key pressed since
        // may have moved it on.
        const Frei = document.activeElement === document.body || Dialog.contains(document.activeElement);
        if (Frei && Zurueck && Zurueck.isConnected) Zurueck.focus();
        Fertig(Dialog.returnValue);
      }, { once: true });
      Dialog.returnValue = '';
      Dialog.showModal();
    });
  }

  // A message box with the application's title and OK; with the error
  // symbol for an error that ended a command.
  function Nachricht(Text, IstFehler = false) {
    const Dialog = $('dialog-nachricht');
    $('nachricht-text').textContent = Text;
    Dialog.classList.toggle('fehlermeldung', IstFehler);
    Dialog.setAttribute('role', IstFehler ? 'alertdialog' : 'dialog');
    return DialogZeigen(Dialog);
  }

  // The info panel closes with a click anywhere on it, as in the window.
  $('dialog-info').addEventListener('click', () => $('dialog-info').close());

  // ---- Files: they never leave the device ----

  // ".ZTV" appended when the file's own name holds no ".".
  function MitEndung(Name, Endung) {
    const Eigener = Name.split(/[\\/]/).pop();
    return Eigener.includes('.') ? Eigener : Eigener + Endung;
  }

  function Herunterladen(Daten, Name) {
    const Url = URL.createObjectURL(Daten);
    const Verweis = document.createElement('a');
    Verweis.href = Url;
    Verweis.download = Name;
    document.body.append(Verweis);
    Verweis.click();
    Verweis.remove();
    window.setTimeout(() => URL.revokeObjectURL(Url), 30000);
  }

  async function Speichern() {
    const Eingabe = $('dateiname');
    Eingabe.value = Zustand.speichername;
    const Dialog = $('dialog-speichern');
    const Zeigen = DialogZeigen(Dialog);
    Eingabe.select();
    const Antwort = await Zeigen;
    const Name = Eingabe.value.trim();
    if (Antwort !== 'speichern' || Name.split(/[\\/]/).pop() === '') {
      await Nachricht((await Rechnen((Rechner) => Rechner.texte())).speichernNichtMoeglich);
      return;
    }
    Zustand.speichername = Name;
    const Log = LogText();
    const Bytes = await Rechnen((Rechner) => Rechner.logdateiBytes(Log.zeilen, Log.ohneSchlussumbruch));
    if (!Bytes) return;
    Herunterladen(new Blob([Bytes], { type: 'application/octet-stream' }), MitEndung(Name, '.ZTV'));
  }

  // ---- The picture as a file and on the clipboard ----

  // The module's SVG drawn as a PNG of (dpi / 96) times its pixels, with
  // its resolution in the file, so that 1 LE = 1 cm stays so on paper.
  // Null where the browser cannot draw that many pixels.
  async function PngBild(Datei, Dpi) {
    const Url = URL.createObjectURL(new Blob([Datei.svg], { type: 'image/svg+xml' }));
    try {
      const Bild = new Image();
      Bild.src = Url;
      await Bild.decode();
      const Faktor = Dpi / 96;
      const Flaeche = document.createElement('canvas');
      Flaeche.width = Math.round(Datei.breite * Faktor);
      Flaeche.height = Math.round(Datei.hoehe * Faktor);
      const Maler = Flaeche.getContext('2d');
      if (!Maler) return null;
      Maler.drawImage(Bild, 0, 0, Flaeche.width, Flaeche.height);
      const Png = await new Promise((Fertig) => Flaeche.toBlob(Fertig, 'image/png'));
      return Png ? MitAufloesung(new Uint8Array(await Png.arrayBuffer()), Dpi) : null;
    } catch {
      return null;
    } finally {
      URL.revokeObjectURL(Url);
    }
  }

  // A PNG with a pHYs chunk of Dpi after its header (IHDR, which a
  // browser's PNG begins with: 8 bytes of signature, 25 of the chunk).
  function MitAufloesung(Png, Dpi) {
    const ProMeter = Math.round(Dpi / 0.0254);
    const Stueck = new Uint8Array(21);
    const Sicht = new DataView(Stueck.buffer);
    Sicht.setUint32(0, 9);
    Stueck.set([0x70, 0x48, 0x59, 0x73], 4);
    Sicht.setUint32(8, ProMeter);
    Sicht.setUint32(12, ProMeter);
    Stueck[16] = 1;
    Sicht.setUint32(17, Crc32(Stueck.subarray(4, 17)));
    return new Blob([Png.subarray(0, 33), Stueck, Png.subarray(33)], { type: 'image/png' });
  }

  function Crc32(Bytes) {
    let Crc = ~0;
    for (const Byte of Bytes) {
      Crc ^= Byte;
      for (let k = 0; k < 8; ++k) Crc = (Crc >>> 1) ^ (0xedb88320 & -(Crc & 1));
    }
    return ~Crc >>> 0;
  }

  function BildDatei(Wahl) {
    return Rechnen((Rechner) => Rechner.bildDatei({ ...Optionen(false, false), ...Wahl }));
  }

  async function BildSpeichern() {
    if (!Zustand.gezeigt) return;
    const Eingabe = $('bildname');
    Eingabe.value = Zustand.bildname;
    const Zeigen = DialogZeigen($('dialog-bild'));
    Eingabe.select();
    const Antwort = await Zeigen;
    const Name = Eingabe.value.trim();
    if (Antwort !== 'speichern' || Name.split(/[\\/]/).pop() === '') return;
    Zustand.bildname = Name;
    const Dateiname = MitEndung(Name, '.svg');
    const AlsPng = /\.png$/i.test(Dateiname);
    const Dpi = AlsPng ? Number($('dpi').value) : 96;
    const Datei = await BildDatei({ massstab: $('massstab').checked, dpi: Dpi });
    if (!Datei) return;
    if (Datei.fehler) return Nachricht(Datei.fehler, true);
    if (!Datei.svg) return;
    const Inhalt = AlsPng ? await PngBild(Datei, Dpi) : new Blob([Datei.svg], { type: 'image/svg+xml' });
    if (!Inhalt) return Nachricht((await Rechnen((Rechner) => Rechner.texte())).zuVieleBildpunkte, true);
    Herunterladen(Inhalt, Dateiname);
  }

  // As the window copies it: the picture as shown, as an image. The
  // clipboard gets a promise at once: Safari allows writing only inside
  // the click.
  async function BildKopieren() {
    if (!Zustand.gezeigt) return;
    const Png = BildDatei({}).then((Datei) => (Datei && Datei.svg ? PngBild(Datei, 96) : null))
      .then((Bild) => Bild || Promise.reject(new Error('kein Bild')));
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': Png })]);
    } catch {
      return Nachricht('Das Bild konnte nicht in die Zwischenablage kopiert werden.', true);
    }
    Ansagen('Bild kopiert');
  }

  $('bildspeichern').addEventListener('click', BildSpeichern);
  $('bildkopieren').addEventListener('click', BildKopieren);

  $('dateiwahl').addEventListener('change', async () => {
    const Wahl = $('dateiwahl');
    const Datei = Wahl.files && Wahl.files[0];
    Wahl.value = '';
    if (!Datei) return;
    // As the window: one byte past the limit tells a file that is too large
    // from one that just fits, and nothing beyond it is read into memory.
    const Rechner = await Modul;
    let Bytes;
    try {
      Bytes = new Uint8Array(await Datei.slice(0, Rechner.texte().groessteLogdatei + 1).arrayBuffer());
    } catch {
      await Nachricht(Rechner.dateiNichtGeoeffnet(Datei.name), true);
      return;
    }
    const Log = await Rechnen((Rechner) => Rechner.logdateiLesen(Bytes));
    if (!Log) return;
    if (Log.fehler) {
      await Nachricht(Log.fehler, true);
      return;
    }
    LogErsetzen(Log);
    AusgabeSichtbar(true);
    AusgabeFett();
    ProtokollSichern();
  });

  // ---- Print ----

  // The log as the window prints it: a date line, a blank line, then every
  // line of the log, all indented by 20 blanks, in a fixed-pitch type.
  function ProtokollDruckinhalt() {
    let Datum;
    try {
      Datum = new Date().toLocaleDateString(undefined, { dateStyle: 'short' });
    } catch {
      Datum = new Date().toLocaleDateString();
    }
    const Text = [Einzug + 'Zentavo: Eingaben und Ausgaben vom ' + Datum, '',
                  ...LogText().zeilen.map((Zeile) => Einzug + Zeile)].join('\n');
    const Block = document.createElement('pre');
    Block.className = 'druckprotokoll';
    Block.textContent = Text;
    return [Block];
  }

  // The picture above the path, as the side window prints them.
  function WegDruckinhalt() {
    const Teile = [];
    const Bildkopie = Zustand.svg ? SvgBild(Zustand.svg) : null;
    if (Bildkopie) {
      Bildkopie.classList.add('druckbild');
      Teile.push(Bildkopie);
    }
    const Weg = document.createElement('div');
    Weg.className = 'druckweg wegsatz';
    Weg.append(Zustand.weg ? HtmlFragment(Zustand.weg.html) : Wegtext.cloneNode(true));
    Teile.push(Weg);
    return Teile;
  }

  function DruckFuellen(Art) {
    $('druck').replaceChildren(...(Art === 'weg' ? WegDruckinhalt() : ProtokollDruckinhalt()));
  }

  function Drucken(Art) {
    DruckFuellen(Art);
    window.print();
  }

  // The browser's own print command: the path where the user is in its
  // view, else the log.
  window.addEventListener('beforeprint', () => {
    if ($('druck').childElementCount > 0) return;
    const ImWeg = $('weg').contains(document.activeElement) ||
                  (Einzelansicht.matches && document.body.dataset.reiter === 'weg');
    DruckFuellen(ImWeg ? 'weg' : 'protokoll');
  });
  window.addEventListener('afterprint', () => $('druck').replaceChildren());

  $('wegdrucken').addEventListener('click', () => Drucken('weg'));

  // ---- Kept on the device until "Neu" ----

  function Ablegen(Schluessel, Wert) {
    try {
      localStorage.setItem(Schluessel, Wert);
    } catch {
      // Full or refused (a private window): the page works on without it.
    }
  }

  function Abgelegt(Schluessel) {
    try {
      return localStorage.getItem(Schluessel);
    } catch {
      return null;
    }
  }

  function ProtokollSichern() {
    Ablegen(Ablage.protokoll, Memo2.value);
    Ablegen(Ablage.ausgabe, String(Zustand.ausgabe));
    Ablegen(Ablage.fett, String(Zustand.fett));
  }

  function Wiederherstellen() {
    Edit1.value = Abgelegt(Ablage.objekt1) || '';
    Edit2.value = Abgelegt(Ablage.objekt2) || '';
    Memo2.value = Abgelegt(Ablage.protokoll) || '';
    AusgabeSichtbar(Abgelegt(Ablage.ausgabe) === 'true');
    AusgabeFett(Abgelegt(Ablage.fett) === 'true');
  }

  Edit1.addEventListener('input', () => Ablegen(Ablage.objekt1, Edit1.value));
  Edit2.addEventListener('input', () => Ablegen(Ablage.objekt2, Edit2.value));
  Memo2.addEventListener('input', ProtokollSichern);

  // The window as a fresh start shows it: empty fields and log, no path.
  function Neu() {
    Edit1.value = '';
    Edit2.value = '';
    Memo2.value = '';
    AusgabeSichtbar(false);
    AusgabeFett(false);
    FehlerZeigen('');
    ArtenZeigen('', '');
    ArtenSichtbar(true);
    $('wegprotokoll').setAttribute('aria-checked', 'false');
    Zustand.letzte = null;
    Zustand.gezeigt = null;
    Zustand.weg = null;
    Zustand.ansicht = 'schraeg';
    Zustand.zoom = 1;
    Wegtext.innerHTML = LeererWeg;
    BildLeeren();
    try {
      Object.values(Ablage).forEach((Schluessel) => localStorage.removeItem(Schluessel));
    } catch {
      // Nothing was kept.
    }
    Rueckfokus = null;
    Edit1.focus();
  }

  // ---- Start ----

  Wiederherstellen();
  ReiterWaehlen('rechnen', false);
  ReiterRollen();
  if (window.matchMedia('(pointer: fine)').matches) Edit1.focus();

  // Offline and installable where the page comes from a server; opened as a
  // file it needs neither.
  if (location.protocol === 'http:' || location.protocol === 'https:') {
    const Manifest = document.createElement('link');
    Manifest.rel = 'manifest';
    Manifest.href = 'manifest.webmanifest';
    document.head.append(Manifest);
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  }
})();
