#pragma once
// Which stretch of a text is which number: the readers' finding of their
// numbers, without converting any. Pure and without global state, so that
// the exact analysis can read texts on several threads; the log's readers
// (leser.h) are these routines followed by the log's conversion.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "input/figurschrift.h"
#include "input/kugelschrift.h"
#include "input/zahlbau.h"

namespace zentavo::input {

// The readers of the existing notation on a normalised 8-bit text, with
// the quirks the log has: each gives the numbers the reader of the same
// name converts, in the same places, each number of one term under the
// rule lrTripelzahl (the constant D: lrKonstante). TripelZerlegen reads
// from position Ab on, as if the characters before it were gone.
void TripelZerlegen(std::string_view s, TZahlbauTripel& T, Stelle Ab = 1);
void GeradeZerlegen(const Text& s, TZahlbauTripel& A, TZahlbauTripel& U);
void EbeneNFZerlegen(const Text& s, TZahlbauTripel& N, TZahlbau& D);
void EbenePFZerlegen(const Text& s, TZahlbauTripel& A, TZahlbauTripel& U, TZahlbauTripel& V);

// Sets Zahl to one number text of the existing notation under the given
// rule: a "w" in it puts it under a root and goes (only the first "w",
// wherever it stands); an empty text is KeineZahl.
void BisherigeZahlSetzen(std::string_view Zahltext, TLogregel Regel, TZahlbau& Zahl);
// Turns each number of the triple into its negative, term by term.
void Negieren(TZahlbauTripel& T);

// The existing notation's object of a normalised text of the given kind:
// the reader of that kind, and the form that goes with it. Every number
// of the record is set, those the form does not use to no term at all; a
// record used again keeps its storage.
void BisherigeSchreibweiseZerlegen(const Text& Text8, TObjektArt Art, TObjektbau& Objekt);

// The object of a typed text (UTF-8) as the log reads it: in the school
// notation where that reads the whole text, otherwise in the existing
// notation with the kind its letters give (ObjektArtErkennen on
// LeerzeichenEntfernen(NachWindows1252(Utf8))). The existing notation
// reads something from every text, numbers it cannot convert included
// (they are no number, so 0). A text holding a character it never uses,
// which the school notation does not read and in which the existing
// notation finds a number it cannot convert, is not to be calculated with
// zeros: Ablehnung (where given) then says where and why the school
// notation stopped. Returns whether the school notation read it.
bool ObjektZerlegen(const std::string& Utf8, TObjektbau& Objekt, std::string* Ablehnung = nullptr);
// The same with the normalised text at hand, as the calculation has it.
bool ObjektZerlegen(const std::string& Utf8, const Text& Text8, TObjektbau& Objekt, std::string* Ablehnung = nullptr);

// A typed pair, read once: the command, the analysis, the path and the
// picture all start from this record.
struct TPaarLesung {
  std::array<std::string, 2> Eingabe;    // as typed, UTF-8
  std::array<Text, 2> Text8;             // Windows-1252 without blanks, as the log's readers see it
  std::array<TObjektbau, 2> Objekt;      // the reading of each text, its kind included
  std::array<std::string, 2> Ablehnung;  // why the school notation refuses a text; empty where it does not
  // A figure's text is read as the figure only; its object stays empty.
  std::array<std::optional<TFigurbau>, 2> Figur;
  // So is a sphere's.
  std::array<std::optional<TKugelbau>, 2> Kugel;
};

// Whether the log converts every number of the object without "Fehler
// beim Umwandeln!" (a school notation's always).
bool Umwandelbar(const TObjektbau& Objekt);

// Whether the pair holds a figure; such a pair is calculated by the
// figures' analysis, not by the command's evaluators.
bool MitFigur(const TPaarLesung& Lesung);
// Whether the pair holds a sphere; calculated by the spheres' analysis.
bool MitKugel(const TPaarLesung& Lesung);

// The message of a pair with a refused text, naming the field
// ("Objekt 2: …"); empty where neither is refused. Such a pair is not
// calculated.
std::string Ablehnungsmeldung(const TPaarLesung& Lesung);

// Reads both texts into the record; a record used again keeps its storage.
// A text meant as a sphere (IstKugeltext) that the spheres' grammar does
// not read is the object it always was ("x² = 3", the plane x₂ = 3), with
// the sphere's refusal where that is refused too; one that starts with
// "Kugel" is a sphere or refused.
void PaarLesen(const std::string& Eingabe1, const std::string& Eingabe2, TPaarLesung& Lesung);

}  // namespace zentavo::input
