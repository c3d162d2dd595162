/*
 * Prints the related words of a word or lexeme number, or the raw entries the analogy index holds
 * for it. The index is opened before the engine starts, so a folder without a usable index ends
 * with exit code 1 and never reaches the lexicon check. The argument then becomes a list of lexeme
 * numbers, and each is looked up in the index. The raw mode also looks up the typed text itself,
 * so it can answer even when that list is empty.
 */
#include "app/dico/ProgrammeDicoAnalogies.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <set>

#include "app/shell/DemarrageMoteur.h"
#include "base/text/Exception.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/words/Analex.h"

namespace {

constexpr const char* kProgramme = "elvorin-dico";

std::string Utf8MacRoman(const char* texte)
{
    // The length is capped at the field size, so text that fills the field without a closing zero
    // is not read past its end. The result is copied into the returned string while the temporary
    // UniChaine still exists.
    return UniChaine(texte, UniChaine::kCodageMacRoman,
                     static_cast<int>(strnlen(texte, InterfaceAnalex::MotResultat::kTailleTexte)))
        .PreteCString(UniChaine::kCodageUTF8);
}

// The lexemes of the readings of a form, each once, in order.
std::vector<std::uint32_t> LexiesDe(InterfaceAnalex& interface, const UniChaine& forme)
{
    std::vector<std::uint32_t> lexies;
    std::set<std::int32_t> vues;
    int sautes = 0, conjugable = 0;
    InterfaceAnalex::ListeMotsResultat lectures = interface.DonneListeFormes(forme, &sautes, &conjugable, true, false);
    for (InterfaceAnalex::MotResultat* r : lectures) {
        // Numbers of zero or less are dropped, which keeps the cast to unsigned exact.
        // insert().second is true only for a number not met before: readings 12, 7, 12 give 12, 7.
        if (r->noMot > 0 && vues.insert(r->noMot).second) lexies.push_back(static_cast<std::uint32_t>(r->noMot));
        // The readings belong to this function once returned, so each is deleted, kept or not.
        delete r;
    }
    return lexies;
}

}  // namespace

int ExecuteDicoAnalogies(const std::string& motUtf8, const std::vector<std::string>& options,
                         const std::string& donnees, std::ostream& sortie, std::ostream& erreurs)
{
    bool onomastique = false, entrees = false;
    for (const std::string& o : options) {
        if (o == "--onomastique")
            onomastique = true;
        else if (o == "--entrees")
            entrees = true;
    }
    const std::string fichier = donnees + "/" + IndexAnalogies::kNomFichier;
    std::unique_ptr<IndexAnalogies> index;
    // A missing file is not reported here and leaves the index null; a file that is refused first
    // prints its reason. Both then end in the same message below.
    if (std::ifstream(fichier).good()) {
        try {
            index = std::make_unique<IndexAnalogies>(fichier);
        } catch (const bdx::exceptions::TableNonValide& e) {
            erreurs << kProgramme << " : " << fichier << " : " << e.Message().PreteCString(UniChaine::kCodageUTF8)
                    << ' ' << e.Explication().PreteCString(UniChaine::kCodageUTF8) << '\n';
        }
    }
    if (!index) {
        erreurs << kProgramme << " : aucune analogie\n";
        return 1;
    }
    if (!DemarreMoteur(donnees, false)) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
        return 2;
    }
    InterfaceAnalex interface;
    Analex* analex = interface.DonneAnalex();
    if (analex == nullptr) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
        return 2;
    }
    std::vector<std::uint32_t> lexies;
    // Nine digits at most keep the value under 4294967295, so neither stoul nor the cast can
    // overflow. "0123" is lexeme 123; a ten-digit argument is searched as a word.
    if (!motUtf8.empty() && motUtf8.size() <= 9 && motUtf8.find_first_not_of("0123456789") == std::string::npos) {
        lexies.push_back(static_cast<std::uint32_t>(std::stoul(motUtf8)));
    } else {
        lexies = LexiesDe(interface, UniChaine(motUtf8, UniChaine::kCodageUTF8));
    }

    bool trouve = false;
    if (entrees) {
        for (const std::uint32_t lexie : lexies) {
            bdx::ListeEntreesAnalogie liste;
            if (!index->ChercheParNumero(lexie, &liste, nullptr, nullptr)) continue;
            for (unsigned long i = 0; i < liste.DonneTaille(); ++i)
                sortie << "lexie\t" << lexie << '\t' << liste[i].Texte() << '\n';
            trouve = true;
        }
        bdx::ListeEntreesAnalogie liste;
        // This search takes the text as typed, not the lexemes, so it runs once, after the loop.
        if (index->ChercheParTexte(motUtf8, &liste)) {
            for (unsigned long i = 0; i < liste.DonneTaille(); ++i) sortie << "texte\t" << liste[i].Texte() << '\n';
            trouve = true;
        }
    } else {
        for (const std::uint32_t lexie : lexies) {
            IndexAnalogies::ListeGroupes groupes;
            index->DonneAnalogies(lexie, interface, groupes, onomastique, nullptr, nullptr, nullptr);
            for (const IndexAnalogies::GroupeAnalogie& g : groupes) {
                sortie << Utf8MacRoman(g.mot->mot) << '\t' << Utf8MacRoman(g.mot->categorieMot) << '\t';
                bool premier = true;
                // The pairs of one word share a single field: codes 3:12 and 5:4 print as "3:12
                // 5:4".
                for (const auto& [code, numero] : g.codes) {
                    sortie << (premier ? "" : " ") << code << ':' << numero;
                    premier = false;
                }
                sortie << '\n';
                trouve = true;
            }
        }
    }
    if (trouve) return 0;
    erreurs << kProgramme << " : aucun résultat\n";
    return 1;
}
