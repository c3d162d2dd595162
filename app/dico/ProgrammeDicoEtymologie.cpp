/*
 * Prints the etymologies or the dated history of a word from one of two data files. The file is
 * chosen by the command and tested before the engine starts, so missing data end with exit code 1
 * without loading the lexicon. The word's exact readings are then reduced to distinct lexemes,
 * each paired with the number its history may be filed under. The chosen dictionary is asked for
 * each lexeme in turn, and the records found are written as tabulated lines that start with their
 * kind.
 */
#include "app/dico/ProgrammeDicoEtymologie.h"

#include <fstream>
#include <memory>
#include <set>
#include <vector>

#include "app/shell/DemarrageMoteur.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "dictionaries/DicoDiacro.h"
#include "dictionaries/DicoHistorique.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

namespace {

constexpr const char* kProgramme = "elvorin-dico";

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

const char* Certitude(diacro::Certitude c)
{
    // Only the uncertain value is singled out; any other value prints as "certain".
    return c == diacro::Cert_Incertain ? "incertain" : "certain";
}

const char* Separateur(diacro::Separateur s)
{
    switch (s) {
        case diacro::Sep_OU: return "ou";
        case diacro::Sep_ET: return "et";
        default: return "-";
    }
}

// Writes one etymology: a line with its parts and order key, then the direct sources, then the
// linked ones. The language and sense lines carry no reference to their source, so they must
// directly follow its line.
void EcrisEtymologie(std::ostream& sortie, std::int32_t lexie, const diacro::Etymologie& e)
{
    sortie << "étymologie\t" << lexie << '\t';
    // The parts of the word share one field: three parts a, b and c print as "a + b + c".
    for (unsigned long i = 0; i < e.decoupure.DonneTaille(); ++i)
        sortie << (i > 0 ? " + " : "") << Utf8(e.decoupure[i].texte);
    sortie << '\t' << e.cleOrdre << '\n';
    // Both lists of sources have the same layout, so one function writes them and only the leading
    // label differs.
    const auto sources = [&](const bdx::ListeT<diacro::Parrain>& l, const char* nom) {
        for (unsigned long i = 0; i < l.DonneTaille(); ++i) {
            const diacro::Parrain& p = l[i];
            sortie << nom << '\t' << Separateur(p.separateur) << '\t';
            // The etymons of a source stay on one line, with " ?" after each uncertain one: a
            // certain x and an uncertain y give "x, y ?".
            for (unsigned long k = 0; k < p.etymons.DonneTaille(); ++k)
                sortie << (k > 0 ? ", " : "") << Utf8(p.etymons[k].valeur.texte)
                       << (p.etymons[k].certitude == diacro::Cert_Incertain ? " ?" : "");
            sortie << '\n';
            for (unsigned long k = 0; k < p.langues.DonneTaille(); ++k)
                sortie << "langue\t" << Utf8(p.langues[k].valeur.nom) << '\t' << Certitude(p.langues[k].certitude)
                       << '\n';
            // Only the first text of each sense is written.
            for (unsigned long k = 0; k < p.sens.DonneTaille(); ++k)
                sortie << "sens\t" << Utf8(p.sens[k].valeur.textes[0]) << '\n';
        }
    };
    sources(e.parrains, "source");
    sources(e.parrainsLies, "source liée");
}

}  // namespace

int ExecuteDicoEtymologie(const std::string& commande, const std::string& motUtf8, const std::string& donnees,
                          std::ostream& sortie, std::ostream& erreurs)
{
    // Any command name other than "etymologie" selects the history, so the caller must pass only
    // the two known names.
    const bool etymologie = commande == "etymologie";
    const std::string fichier = donnees + "/" + (etymologie ? DicoDiacro::kNomFichier : DicoHistorique::kNomFichier);
    if (!std::ifstream(fichier).good()) {
        erreurs << kProgramme << (etymologie ? " : aucune donnée d’étymologie\n" : " : aucune donnée d’histoire\n");
        return 1;
    }
    if (!DemarreMoteur(donnees, false)) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
        return 2;
    }
    auto analex = std::make_unique<Analex>();
    if (!analex->Initialise()) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
        return 2;
    }
    // The lexemes of the word's exact readings, each once, in their order.
    const UniChaine mot(motUtf8, UniChaine::kCodageUTF8);
    // The lookup takes the form in Mac Roman bytes with their count. A null conversion becomes an
    // empty form, as a std::string cannot be built from a null pointer.
    const char* forme = mot.PreteCString(UniChaine::kCodageMacRoman);
    const std::string formeMacRoman = forme != nullptr ? forme : "";
    // The heap is handed to the lookup for its readings and must outlive the loop that walks them.
    // Nothing in that loop is deleted by hand.
    Tas tas(4096, 4096);
    std::vector<std::int32_t> lexies;
    // Runs parallel to the lexemes: entry n of one list goes with entry n of the other.
    std::vector<std::int32_t> historiques;
    if (Liste* lectures =
            analex->DonneLecturesForme(formeMacRoman.c_str(), static_cast<int>(formeMacRoman.size()), &tas);
        lectures != nullptr) {
        std::set<std::int32_t> vues;
        for (Cellule* c = lectures->Debut; c != nullptr; c = c->suivant) {
            auto* m = static_cast<Mot*>(c->donnee);
            // Empty cells and repeated lexemes are skipped before either list grows, which keeps
            // the two lists the same length.
            if (m == nullptr || !vues.insert(m->DonneNoLexie()).second) continue;
            lexies.push_back(m->DonneNoLexie());
            char tampon[Mot::kTailleTamponTexte];
            // The number is read now, while the reading is at hand, because only numbers are kept
            // after the loop. The buffer is scratch space for this call.
            historiques.push_back(m->DonneNoLexieDeTrait45(tampon, sizeof tampon));
        }
    }
    bool trouve = false;
    if (etymologie) {
        DicoDiacro dico(UniChemin(fichier.c_str()));
        for (std::int32_t lexie : lexies) {
            bdx::ListeT<diacro::Etymologie> etymologies;
            // A lexeme without etymologies is passed over, and the other readings can still give a
            // result.
            if (!dico.DonneEtymologies(analex.get(), lexie, etymologies)) continue;
            for (unsigned long i = 0; i < etymologies.DonneTaille(); ++i)
                EcrisEtymologie(sortie, lexie, etymologies[i]);
            trouve = true;
        }
    } else {
        DicoHistorique dico(UniChemin(fichier.c_str()));
        for (std::size_t n = 0; n < lexies.size(); ++n) {
            DicoHistorique::Historique h;
            // Zero means that the reading names no other lexeme for its history. Lexeme 120 with 0
            // is searched as 120; with 85 it is searched as 85.
            if (!dico.DonneHistorique(historiques[n] != 0 ? historiques[n] : lexies[n], &h)) continue;
            for (unsigned long s = 0; s < h.siecles.DonneTaille(); ++s) {
                const DicoHistorique::Siecle& siecle = h.siecles[s];
                sortie << "siècle\t" << siecle.numero << '\n';
                for (unsigned long a = 0; a < siecle.attestations.DonneTaille(); ++a) {
                    const DicoHistorique::Attestation& at = siecle.attestations[a];
                    // Each form gets its own complete line, so an attestation with three forms
                    // repeats its citation, author and title three times, and one without forms
                    // prints nothing.
                    for (unsigned long f = 0; f < at.formes.DonneTaille(); ++f)
                        sortie << "forme\t" << Utf8(at.formes[f].texte) << '\t' << Utf8(at.citation) << '\t'
                               << Utf8(at.auteur) << '\t' << Utf8(at.titreSource) << '\n';
                }
            }
            trouve = true;
        }
    }
    if (trouve) return 0;
    erreurs << kProgramme << " : aucun résultat\n";
    return 1;
}
