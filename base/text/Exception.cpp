/*
 * Builds the message and explanation texts of the exception family. Each derived constructor
 * passes its fixed texts to the base class, which stores copies that MessageComplet later joins.
 */
#include "base/text/Exception.h"

#include <string>

namespace bdx::exceptions {

namespace {

UniChaine Texte(const char* utf8)
{
    // The literals hold accented letters, so their bytes are decoded explicitly as UTF-8.
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

}  // namespace

Exception::Exception(const UniChaine& message, const UniChaine& explication)
    : monMessage(message), monExplication(explication)
{}

Exception::~Exception() = default;

UniChaine Exception::MessageComplet() const
{
    // Joined in UTF-16, so neither text goes through a byte encoding; an empty explanation gives
    // "Ouverture échouée : ".
    std::u16string texte(monMessage.Vue());
    texte += u" : ";
    texte += monExplication.Vue();
    return UniChaine(texte.data(), static_cast<int>(texte.size()));
}

TableNonValide::TableNonValide(const UniChaine& detail) : Exception(Texte("Table non valide"), detail) {}

PointeurInvalide::PointeurInvalide() : Exception(Texte("Violation d'accès à la mémoire."), UniChaine()) {}

OperationInvalide::OperationInvalide() : Exception(Texte("L'opération est invalide"), UniChaine()) {}

// Index 5 in a list of 3 elements reads "index=5 min=0 max=2"; ListeT reports an empty list with
// max=-1.
IndexHorsBorne::IndexHorsBorne(int index, int min, int max)
    : Exception(
          Texte("L'index est hors limite"),
          UniChaine("index=" + std::to_string(index) + " min=" + std::to_string(min) + " max=" + std::to_string(max),
                    UniChaine::kCodageUTF8))
{}

LiberationObjetImpossible::LiberationObjetImpossible()
    : Exception(Texte("Impossible de libérer l'objet dans l'espace mémoire"), UniChaine())
{}

ValeurIndefinieIterateur::ValeurIndefinieIterateur()
    : Exception(Texte("Impossible d'accéder à la valeur dans l'itérateur"), Texte("L'itérateur doit être à la fin."))
{}

OuvertureEchouee::OuvertureEchouee() : Exception(Texte("Ouverture échouée"), UniChaine()) {}

}  // namespace bdx::exceptions
