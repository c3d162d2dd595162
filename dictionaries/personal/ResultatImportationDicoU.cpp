/*
 * Accumulates the outcome of an import and words it for display. Each line goes either to a plain
 * counter (comments, additions) or, with its text, to the list of its kind. The totals and
 * sentences are derived from those lists on request, so they follow the lines filed so far. The
 * sentences and section titles are Mac Roman bytes.
 */
#include "dictionaries/personal/ResultatImportationDicoU.h"

// Mac Roman: 0x8E is e acute, 0xD5 the right single quote.
namespace {

// Returned by reference for an unknown kind, so it has to outlive the call.
const std::vector<std::string> kAucuneLigne;

std::string Nombre(std::int32_t n)
{
    return std::to_string(n);
}

void AjouteSection(std::string& texte, const char* titre, const std::vector<std::string>& lignes)
{
    texte += titre;
    texte += '\r';
    for (const std::string& ligne : lignes) {
        texte += ligne;
        texte += '\r';
    }
}

}  // namespace

void ResultatImportationDicoU::CompteCommentaire()
{
    ++monNbLignes;
    ++monNbCommentaires;
}

void ResultatImportationDicoU::CompteAjout()
{
    ++monNbLignes;
    ++monNbAjouts;
}

bool ResultatImportationDicoU::AjouteLigne(int sorte, const std::string& ligne)
{
    // An unknown kind is refused before the line count moves, which keeps the total in step with
    // the lists.
    if (sorte < 0 || sorte >= kNbSortes) return false;
    ++monNbLignes;
    mesLignes[static_cast<std::size_t>(sorte)].push_back(ligne);
    return true;
}

std::int32_t ResultatImportationDicoU::DonneNbNonReconnues() const
{
    std::size_t n = 0;
    // Relies on the numbering of the kinds: from kFormatInconnu up, all are unrecognised lines,
    // while kInterdit and kModifie lie below.
    for (int sorte = kFormatInconnu; sorte < kNbSortes; ++sorte) n += mesLignes[static_cast<std::size_t>(sorte)].size();
    return static_cast<std::int32_t>(n);
}

std::int32_t ResultatImportationDicoU::DonneNbModifies() const
{
    return static_cast<std::int32_t>(mesLignes[kModifie].size());
}

std::int32_t ResultatImportationDicoU::DonneNbNonAjoutes() const
{
    // Modified words are left out because they were written to the dictionary.
    return DonneNbNonReconnues() + static_cast<std::int32_t>(mesLignes[kInterdit].size());
}

const std::vector<std::string>& ResultatImportationDicoU::DonneLignes(int sorte) const
{
    if (sorte < 0 || sorte >= kNbSortes) return kAucuneLigne;
    return mesLignes[static_cast<std::size_t>(sorte)];
}

std::vector<std::string> ResultatImportationDicoU::DonneLignesNonReconnues() const
{
    std::vector<std::string> lignes;
    for (int sorte = kFormatInconnu; sorte < kNbSortes; ++sorte) {
        const auto& l = mesLignes[static_cast<std::size_t>(sorte)];
        lignes.insert(lignes.end(), l.begin(), l.end());
    }
    return lignes;
}

// The literals are cut after an accented byte when the next letter is a hexadecimal digit, such as
// the e of "tect" or a final e: joined, that letter would be read as part of the escape.
std::string ResultatImportationDicoU::DonnePhraseInterdits() const
{
    const auto n = static_cast<std::int32_t>(mesLignes[kInterdit].size());
    if (n == 0)
        return "aucun mot interdit d\x8E"
               "tect\x8E";
    if (n == 1)
        return "1 mot interdit d\x8E"
               "tect\x8E (voir ci-dessous)";
    return Nombre(n) +
           " mots interdits d\x8E"
           "tect\x8Es (voir ci-dessous)";
}

std::string ResultatImportationDicoU::DonnePhraseNonReconnues() const
{
    const std::int32_t n = DonneNbNonReconnues();
    if (n == 0)
        return "aucune ligne non reconnue d\x8E"
               "tect\x8E"
               "e";
    if (n == 1)
        return "1 ligne non reconnue d\x8E"
               "tect\x8E"
               "e (voir ci-dessous)";
    return Nombre(n) +
           " lignes non reconnues d\x8E"
           "tect\x8E"
           "es (voir ci-dessous)";
}

std::string ResultatImportationDicoU::DonnePhraseAjouts(bool court) const
{
    const std::int32_t modifies = DonneNbModifies();
    // Modified words are not in monNbAjouts, so they are added here. With 3 additions and 2
    // modified words, the sentence announces 5 words added, 2 of them modified.
    const std::int32_t total = monNbAjouts + modifies;
    std::string phrase;
    bool renvoi = false;
    if (total == 0) {
        phrase =
            "aucun mot n\xD5"
            "a \x8Et\x8E ajout\x8E";
    } else if (total == 1) {
        phrase = "1 mot a \x8Et\x8E ajout\x8E";
        if (modifies == 1) phrase += " et a \x8Et\x8E modifi\x8E";
    } else {
        phrase = Nombre(total) + " mots ont \x8Et\x8E ajout\x8Es";
        if (modifies > 0) {
            phrase += ", dont ";
            phrase += modifies == 1 ? std::string("1 a \x8Et\x8E modifi\x8E")
                                    : Nombre(modifies) + " ont \x8Et\x8E modifi\x8Es";
            renvoi = true;
        }
    }
    // The short form ends with a full stop and never points to the list below; the long form has
    // no full stop.
    if (court)
        phrase += '.';
    else if (renvoi)
        phrase += " (voir ci-dessous)";
    return phrase;
}

// Sections without lines are omitted, so an import with nothing to report gives an empty text. The
// titles start with "//" and lines end in CR, so EstCommentaire would take the titles for comments
// if the report were imported in turn.
std::string ResultatImportationDicoU::DonneTexteRapport() const
{
    std::string texte;
    if (!mesLignes[kModifie].empty())
        AjouteSection(texte, "//// --- Mots modifi\x8Es pour l'ajout ---", mesLignes[kModifie]);
    if (!mesLignes[kInterdit].empty()) AjouteSection(texte, "//// --- Mots interdits ---", mesLignes[kInterdit]);
    if (DonneNbNonReconnues() > 0) AjouteSection(texte, "//// --- Lignes non reconnues ---", DonneLignesNonReconnues());
    return texte;
}
