/*
 * Answers lookups over the generated guide tables and walks the guides' outline. Lookups by rule
 * number index the entry table directly, then follow an entry's own indices to its article record
 * or its section. Those that concern a whole guide go through the article ranges, which also bound
 * the search by file name. The outline walk splits its state between the caller's cursor and
 * pending flag and two process-wide variables, so a walk has to finish or be abandoned before
 * another starts from cursor 0.
 */
#include "guides/TableEntreesGuides.h"

#include <cstring>

#include "base/text/UniChaine.h"

#include "guides/GuidesRegles.h"

uint16_t DonneIndexGuidePourRegle(uint16_t idUnique)
{
    // Searches the separate identifier column, which has the table's order, so the position found
    // is the rule number.
    return static_cast<uint16_t>(::DonneIndexGuidePourRegle(kIdentifiantsEntreesGuides, kNbEntreesGuides, idUnique));
}

const EntreeGuide& DonneEntreeGuide(int noRegle)
{
    // Rows 936 to 956 exist in the table, yet are answered with the default entry like any number
    // out of bounds.
    if (noRegle < 0 || noRegle > kDerniereRegleEntree) return TableEntreesGuides[kRegleDefautGuides];
    return TableEntreesGuides[noRegle];
}

const CleArticleGuide& DonneCleArticle(const EntreeGuide& entree)
{
    return TableArticlesGuides[entree.noArticle < kNbArticlesGuides ? entree.noArticle : 0];
}

const EntreeGuide& DonneEntreeParent(const EntreeGuide& entree)
{
    return TableEntreesGuides[entree.noParent < kNbEntreesGuides ? entree.noParent : 0];
}

namespace {

// Both bounds are inclusive. Null for a number in no article range, such as a section or the
// favourites' entry 935; each caller picks its own fallback.
const PlageGuide* PlageDeRegle(int noRegle)
{
    for (const PlageGuide& p : kPlagesGuides)
        if (noRegle >= p.premiere && noRegle <= p.derniere) return &p;
    return nullptr;
}

}  // namespace

int DonneGuideDeRegle(int noRegle)
{
    const PlageGuide* p = PlageDeRegle(noRegle);
    return p != nullptr ? p->racine : kPlagesGuides[0].racine;
}

int DonneNombreArticlesGuide(int racine)
{
    for (const PlageGuide& p : kPlagesGuides)
        if (p.racine == racine) return p.derniere - p.premiere + 1;
    return 0;
}

std::vector<uint16_t> DonneReglesPourFichier(const char* nomFichier, bool premiereSeule)
{
    std::vector<uint16_t> regles;
    if (nomFichier == nullptr) return regles;
    std::size_t longueur = std::strlen(nomFichier);
    if (longueur >= 5 && std::memcmp(nomFichier + longueur - 5, ".html", 5) == 0) longueur -= 5;
    const PlageGuide& premiere = kPlagesGuides[0];
    const PlageGuide& derniere = kPlagesGuides[kNbGuides - 1];
    for (int n = premiere.premiere; n <= derniere.derniere; ++n) {
        const char* cle = DonneCleArticle(TableEntreesGuides[n]).cle;
        // Lengths are compared first, so memcmp stays within both strings and a key that merely
        // begins with the name is refused.
        if (std::strlen(cle) != longueur || std::memcmp(cle, nomFichier, longueur) != 0) continue;
        regles.push_back(static_cast<uint16_t>(n));
        if (premiereSeule) break;
    }
    return regles;
}

int DonneRegleParFichier(const char* nomFichier)
{
    const std::vector<uint16_t> regles = DonneReglesPourFichier(nomFichier, true);
    // 0 cannot be mistaken for a match, since the search starts at 136.
    return regles.empty() ? 0 : regles.front();
}

bool ConvertisTitreGuide(const char* titre, char* sortie)
{
    bool italique = false;
    std::size_t n = 0;
    // Stopping at 256 keeps the last of the 257 bytes for the NUL; a null title gives an empty
    // string.
    for (const char* p = titre; p != nullptr && *p != 0 && n < 256; ++p) {
        if (p[0] == '<' && p[1] == 'I') {
            italique = true;
            // Steps over the "I"; the loop's own increment then moves past the pair.
            ++p;
            continue;
        }
        // Without the cast, a signed char would be negative here and never equal 0x85.
        if (static_cast<unsigned char>(*p) == 0x85) {
            for (int k = 0; k < 3 && n < 256; ++k) sortie[n++] = '.';
            continue;
        }
        sortie[n++] = *p;
    }
    sortie[n] = 0;
    return italique;
}

int PremiereRegleArticles()
{
    return kPlagesGuides[0].premiere;
}

const char* DonneTitreGuideDeRegle(int noRegle)
{
    const PlageGuide* p = PlageDeRegle(noRegle);
    return p != nullptr ? TableEntreesGuides[p->racine].titre : "";
}

int DonnePremiereRegleGuide(int commande)
{
    // The command numbers in menu order; the favourites open at their only
    // entry.
    static constexpr struct {
        int commande;
        int racine;
    } kGuidesCommandes[] = {{2, 14}, {3, 19}, {4, 43},  {5, 66},   {6, 59},
                            {7, 87}, {8, 75}, {9, 114}, {10, 109}, {11, 90}};
    // The favourites' entry lies in no article range, so it is answered before the ranges are
    // searched.
    if (commande == 12) return kDerniereRegleEntree;
    for (const auto& c : kGuidesCommandes)
        if (c.commande == commande)
            for (const PlageGuide& p : kPlagesGuides)
                if (p.racine == c.racine) return p.premiere;
    return kPlagesGuides[0].premiere;
}

namespace {

// The walk's process-wide state: the last section yielded, the cursor saved
// while a section is yielded in its place.
uint16_t gDerniereSectionPlan = 0;
uint16_t gCurseurSauvePlan = 0;

// From cursor 0, the first call reaches entry 136, whose parent 1 exceeds the last section 0: it
// saves 136 and yields section 1. The next call restores 136 and yields it, its section now being
// out.
bool ElementSuivant(uint16_t& curseur, bool& enAttente, ElementPlan& element, bool avecIdentifiant)
{
    if (curseur == 0) {
        curseur = static_cast<uint16_t>(kPlagesGuides[0].premiere - 1);  // the row before the first article
        gDerniereSectionPlan = 0;
        enAttente = false;
    }
    if (enAttente) {
        enAttente = false;
        curseur = gCurseurSauvePlan;
    } else {
        ++curseur;
    }
    if (curseur > kDerniereRegleEntree) return false;
    // Sections advance by one per call, and the restored entry is tested again, so an entry whose
    // parent is several sections ahead first lets each of them out. This relies on sections being
    // numbered in outline order.
    if (TableEntreesGuides[curseur].noParent > gDerniereSectionPlan) {
        gCurseurSauvePlan = curseur;
        gDerniereSectionPlan = static_cast<uint16_t>(gDerniereSectionPlan + 1);
        curseur = gDerniereSectionPlan;
        enAttente = true;
    }
    const EntreeGuide& e = TableEntreesGuides[curseur];
    element.noParent = e.noParent;
    element.italique = ConvertisTitreGuide(e.titre, element.titre);
    // Written in both cases, so an element reused between calls keeps no earlier identifier.
    element.idUnique = avecIdentifiant ? e.idUnique : 0;
    return true;
}

}  // namespace

bool DonneElementSuivantPlan(uint16_t& curseur, bool& enAttente, ElementPlan& element)
{
    return ElementSuivant(curseur, enAttente, element, true);
}

bool DonneElementSuivantPlanSansIdentifiant(uint16_t& curseur, bool& enAttente, ElementPlan& element)
{
    return ElementSuivant(curseur, enAttente, element, false);
}

std::string DonneCheminPlanRegle(int noRegle)
{
    const bool section = noRegle >= 1 && noRegle <= kRacineFavorisGuides;
    const bool article = noRegle >= kPlagesGuides[0].premiere && noRegle <= kDerniereRegleEntree;
    if (!section && !article) return {};
    std::vector<int> chemin;
    // Parent 0 ends the climb; the size bound ends it too should the parents ever form a loop.
    for (int n = noRegle; n != 0 && chemin.size() < kNbEntreesGuides; n = TableEntreesGuides[n].noParent)
        chemin.push_back(n);
    std::string sortie;
    // The climb went from the entry up to its root, so it is read backwards.
    for (auto n = chemin.rbegin(); n != chemin.rend(); ++n) {
        char titre[257];
        ConvertisTitreGuide(TableEntreesGuides[*n].titre, titre);
        const UniChaine texte(titre, UniChaine::kCodageMacRoman);
        const char* utf8 = texte.PreteCString(UniChaine::kCodageUTF8);
        if (!sortie.empty()) sortie += " > ";
        sortie += utf8 != nullptr ? utf8 : "";
    }
    return sortie;
}
