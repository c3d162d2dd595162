/*
 * Answers the article, category group, family, illustration and random word commands through one
 * query interface. The arguments are checked in full first, so a wrong usage returns -1 before the
 * engine is started. The option kept by that check then selects the kind of article, family or
 * random word. The random draw is handled before the word is read, because it is the one command
 * that may come without arguments. Lists of readings received from the interface are owned here
 * and deleted as they are walked.
 */
#include "app/dico/ProgrammeDicoArticles.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "app/shell/DemarrageMoteur.h"
#include "base/text/UniChaine.h"
#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/InterfaceAnalex.h"

namespace {

constexpr const char* kProgramme = "elvorin-dico";

std::string Utf8(const UniChaine& texte)
{
    // An empty text is answered without any conversion. The null test matters because a
    // std::string cannot be built from a null pointer.
    if (texte.EstVide()) return {};
    const char* c = texte.PreteCString(UniChaine::kCodageUTF8);
    return c != nullptr ? c : "";
}

// The illustrations of the word's entries in the visual dictionary's data:
// their count, then one line each: the illustration, its plate and
// sub-plate, the thematic path of its term and the number of labels of the
// plate.
int Illustrations(InterfaceAnalex& interface, const UniChaine& mot, std::ostream& sortie)
{
    panorel::InstalleDonneesPanorelInstallees();
    panorel::RechargeDonneesPanorel();
    // The pointer is asked for after the install and reload calls. It may be null, and the list
    // then stays empty and the count printed is 0.
    panorel::DonneesPanorelFormatElvorin* donnees = DonneDonneesPanorel();
    std::vector<uint32_t> illustrations;
    if (donnees != nullptr) {
        InterfaceAnalex::ListeMotsResultat lectures;
        interface.DonneFormesCompletes(mot, lectures, true);
        std::vector<int32_t> lexies;
        for (InterfaceAnalex::MotResultat* r : lectures) {
            // Several readings can share a lexeme; keeping each number once avoids asking for the
            // same illustrations again. The linear search preserves the order of the readings.
            if (std::find(lexies.begin(), lexies.end(), r->noMot) == lexies.end()) lexies.push_back(r->noMot);
            delete r;
        }
        // Two lexemes may cite the same illustration, so duplicates are removed across all of
        // them: lists 5, 8 and 8, 9 give 5, 8, 9 in order of first appearance.
        for (int32_t lexie : lexies)
            for (uint32_t n : donnees->DonneIllustrationsLexie(static_cast<uint32_t>(lexie)))
                if (std::find(illustrations.begin(), illustrations.end(), n) == illustrations.end())
                    illustrations.push_back(n);
    }
    // French keeps the singular for 0 and 1, so the plural starts at 2. The label count below
    // follows the same rule.
    sortie << illustrations.size() << (illustrations.size() > 1 ? " illustrations" : " illustration") << "\n";
    // The data pointer needs no new test here: numbers enter the list only when it is not null.
    for (uint32_t n : illustrations) {
        const panorel::IdEcran ecran(donnees->DonneNoEcranIllustration(n),
                                     static_cast<int32_t>(donnees->DonneNoSousEcranIllustration(n)));
        size_t etiquettes = 0;
        // A plate is made of sub-images that each hold their own labels, so its count is the sum
        // over them.
        for (const panorel::SousImage& s : donnees->DonneSousImages(ecran)) etiquettes += s.mesEtiquettes.size();
        const panorel::TexteP chemin = donnees->DonneCheminThematique(donnees->DonneEtiquetteIllustration(n));
        // A missing thematic path prints as an empty field, so the label count stays in the fourth
        // column.
        sortie << n << "\tplanche " << ecran.monNoEcran << "." << ecran.monNoSousEcran << "\t"
               << (chemin ? Utf8(*chemin) : std::string()) << "\t" << etiquettes
               << (etiquettes > 1 ? " étiquettes" : " étiquette") << "\n";
    }
    // No illustration is still a success: "0 illustration" has been written, whereas the other
    // commands return 1 when they find nothing.
    return 0;
}

}  // namespace

int ExecuteDicoArticles(const std::string& commande, const std::vector<std::string>& arguments,
                        const std::string& donnees, std::ostream& sortie, std::ostream& erreurs)
{
    // Stays empty when no option was given; the branches below read that as the default kind.
    std::string sorte;
    if (commande == "article") {
        if (arguments.size() != 2) return -1;
        sorte = arguments[1];
        if (sorte != "--definitions" && sorte != "--entete" && sorte != "--synonymes" && sorte != "--historique")
            return -1;
    } else if (commande == "groupe") {
        if (arguments.size() != 1) return -1;
    } else if (commande == "famille") {
        // MOT, or MOT --sorte N (N one of the three kinds of families).
        if (arguments.size() == 3 && arguments[1] == "--sorte" && arguments[2].size() == 1 && arguments[2][0] >= '0' &&
            arguments[2][0] <= '2')
            sorte = arguments[2];
        else if (arguments.size() != 1)
            return -1;
    } else if (commande == "illustrations") {
        if (arguments.size() != 1) return -1;
    } else if (commande == "hasard") {
        // No argument, or --sorte N (N one of the kinds of random words).
        if (arguments.size() == 2 && arguments[0] == "--sorte" && arguments[1].size() == 1 && arguments[1][0] >= '0' &&
            arguments[1][0] < '0' + InterfaceAnalex::kNbSortesHasard)
            sorte = arguments[1];
        else if (!arguments.empty())
            return -1;
    } else {
        return -1;
    }
    InterfaceAnalex interface;
    // The order of the two tests matters: the lexicon is asked for only once the engine has
    // started.
    if (!DemarreMoteur(donnees, false) || interface.DonneAnalex() == nullptr) {
        erreurs << kProgramme << " : lexique introuvable ou illisible : " << donnees << "\n";
        return 2;
    }
    if (commande == "hasard") {
        // The time in seconds alone would give two runs within the same second the same seed; the
        // processor time is mixed in to help tell them apart.
        std::srand(static_cast<unsigned>(std::time(nullptr)) ^ static_cast<unsigned>(std::clock()));
        // The check above let through a single digit within range, so subtracting '0' gives the
        // kind directly: "3" becomes 3.
        const UniChaine mot = sorte.empty() ? interface.DonneMotAuHasard() : interface.DonneMotAuHasard(sorte[0] - '0');
        if (mot.EstVide()) {
            erreurs << kProgramme << " : aucun résultat\n";
            return 1;
        }
        sortie << Utf8(mot) << "\n";
        return 0;
    }
    // The first argument exists from here on, since each remaining command was refused without a
    // word.
    const UniChaine mot(arguments[0], UniChaine::kCodageUTF8);
    if (commande == "illustrations") return Illustrations(interface, mot, sortie);
    if (commande == "famille") {
        UniChaine texte = mot;
        std::unique_ptr<InterfaceAnalex::MotResultat> r(interface.ChercheMotResultat(texte, false));
        std::vector<InterfaceAnalex::ListeMotsResultat> groupes;
        int nb = 0;
        // Without --sorte the kind is 0, the word family.
        interface.DonneFamille(*r, sorte.empty() ? 0 : sorte[0] - '0', true, groupes, &nb);
        int n = 0;
        // The group's index is printed as it stands, so an empty group leaves a gap: groups of 2,
        // 0 and 1 members print 0, 0, 2.
        for (std::size_t g = 0; g < groupes.size(); ++g)
            for (InterfaceAnalex::MotResultat* m : groupes[g]) {
                // The star adds a fifth column only when bit 0x100 of the mask is set; other lines
                // end after the number, with no trailing tabulation.
                sortie << g << '\t' << Utf8(UniChaine(m->mot, UniChaine::kCodageMacRoman)) << '\t'
                       << Utf8(UniChaine(m->categorieMot, UniChaine::kCodageMacRoman)) << '\t' << m->noMot
                       << ((m->masqueFormat & 0x100) != 0 ? "\t*" : "") << "\n";
                ++n;
                // The member is freed only after its line is written, since the line reads its
                // fields.
                delete m;
            }
        if (n == 0) {
            erreurs << kProgramme << " : aucun résultat\n";
            return 1;
        }
        return 0;
    }
    if (commande == "groupe") {
        InterfaceAnalex::ListeMotsResultat lectures;
        interface.DonneFormesCompletes(mot, lectures, true);
        int n = 0;
        for (InterfaceAnalex::MotResultat* r : lectures) {
            const UniChaine groupe = interface.DonneGroupeCategorie(*r);
            // A reading whose category has no group prints nothing and is not counted, but is
            // deleted like the others. If none has a group, the command ends with exit code 1.
            if (!groupe.EstVide()) {
                sortie << Utf8(UniChaine(r->mot, UniChaine::kCodageMacRoman)) << '\t'
                       << Utf8(UniChaine(r->categorieMot, UniChaine::kCodageMacRoman)) << '\t' << Utf8(groupe) << "\n";
                ++n;
            }
            delete r;
        }
        if (n == 0) {
            erreurs << kProgramme << " : aucun résultat\n";
            return 1;
        }
        return 0;
    }
    // Filled by the three generators that take it. The header generator does not, which is why its
    // count line is left out at the end.
    int nb = 0;
    UniChaine article;
    if (sorte == "--entete") {
        article = interface.GenereEntete(mot, nullptr);
    } else if (sorte == "--synonymes") {
        article = interface.GenereArticleSynonymes(mot, &nb, nullptr);
    } else if (sorte == "--historique") {
        article = interface.GenereArticleHistorique(mot, &nb, nullptr);
    } else {
        // Only --definitions can reach this branch, as the argument check accepts four options and
        // the other three are tested above.
        bool complet = true;
        article = interface.GenereArticleDefinitions(mot, &nb, &complet, nullptr);
    }
    if (article.EstVide()) {
        erreurs << kProgramme << " : aucun résultat\n";
        return 1;
    }
    sortie << Utf8(article) << "\n";
    if (sorte != "--entete") sortie << "entrées\t" << nb << "\n";
    return 0;
}
