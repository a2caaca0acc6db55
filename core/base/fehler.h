#pragma once
// Errors that end a running command. Their messages are the German texts the
// user sees in the error message box (UTF-8).

#include <exception>
#include <stdexcept>
#include <string>

namespace zentavo::base {

class EFehler : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Arithmetic faults.
class EDivisionDurchNull : public EFehler {
public:
  EDivisionDurchNull() : EFehler("Gleitkommadivision durch Null") {}
};
class EUngueltigeOperation : public EFehler {
public:
  EUngueltigeOperation() : EFehler("Ungültige Gleitkommaoperation") {}
};
class EUeberlauf : public EFehler {
public:
  EUeberlauf() : EFehler("Gleitkommaüberlauf") {}
};

// Files and printer.
class EDateiFehler : public EFehler {
public:
  using EFehler::EFehler;
};
class EDruckerFehler : public EFehler {
public:
  using EFehler::EFehler;
};

// The text of the error message box: the message with a full stop added
// when it does not already end in one.
std::string MeldungMitPunkt(const std::string& Meldung);
// The message of any exception, for the message box.
std::string FehlerMeldung(const std::exception& Fehler);

}  // namespace zentavo::base
