/*
 * Works on text ranges whose bounds and sub-range offsets are cached beside the specifier. The
 * bound getters prefer the cache, and an operation that receives a new specifier drops the old
 * bounds. A sub-range is either a pair of offsets cut locally out of the parent's text, or a new
 * range obtained by moving the host's selection.
 */
#include "connectors/wordproc/PlageWord.h"

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/wordproc/CodesWord.h"

using namespace word;

void PlageWord::CopiePlage(const PlageWord& autre)
{
    Copie(autre);
    monDebut = autre.monDebut;
    maFin = autre.maFin;
    monDebutSousPlage = autre.monDebutSousPlage;
    maFinSousPlage = autre.maFinSousPlage;
    monGenre = autre.monGenre;
    monOrigine = autre.monOrigine;
}

int32_t PlageWord::DonneDebut() const
{
    // A cached start of 12 is returned without an event, but a cached 0 is read again from the
    // host, just like -1.
    return monDebut > 0 ? monDebut : LisEntier(pDebutPlage);
}

int32_t PlageWord::DonneFin() const
{
    return maFin > 0 ? maFin : LisEntier(pFinPlage);
}

int32_t PlageWord::DonneLongueur() const
{
    if (EstNul()) return 0;
    return DonneFin() - DonneDebut();
}

void PlageWord::LisBornes()
{
    monDebut = LisEntier(pDebutPlage);
    maFin = LisEntier(pFinPlage);
}

void PlageWord::DonneTexte(UniChaine& texte) const
{
    texte = UniChaine();
    if (EstNul()) return;
    texte = LisTexte(pTexte);
    // For a range cached as 100 to 150 with sub-range 10 to 25, the 15 units from offset 10 are
    // kept. A text shorter than 25 units is returned whole.
    if (monDebut >= 0 && monDebutSousPlage >= 0 && maFin >= monDebut && maFinSousPlage >= monDebutSousPlage &&
        texte.Longueur() >= maFinSousPlage) {
        std::u16string_view v = texte.Vue();
        std::u16string_view coupe =
            v.substr(static_cast<size_t>(monDebutSousPlage), static_cast<size_t>(maFinSousPlage - monDebutSousPlage));
        texte = UniChaine(reinterpret_cast<const UniChar*>(coupe.data()), static_cast<int>(coupe.size()));
    }
}

void PlageWord::DonneSousPlage(int32_t debut, int32_t fin, PlageWord& plage, int genre) const
{
    PrepareSortie(plage);
    plage.monOrigine = monOrigine;
    plage.monGenre = static_cast<int16_t>(genre);
    plage.monDebut = plage.maFin = -1;
    plage.monDebutSousPlage = plage.maFinSousPlage = -1;
    if (EstNul()) return;
    if (monOrigine == 4 || (monOrigine == 5 && genre == 2)) {
        plage.Copie(*this);
        plage.monDebut = monDebut;
        plage.maFin = maFin;
        // The specifier stays the parent's. With a parent starting at 100, positions 110 to 125
        // become offsets 10 and 25.
        plage.monDebutSousPlage = debut - monDebut;
        plage.maFinSousPlage = fin - monDebut;
        return;
    }
    // Collapsing replaces the specifier, so it is done on a copy. What follows moves the host's
    // real selection: it must first land in this story before the new bounds are set on it.
    PlageWord moi(*this);
    if (monGenre == 2) moi.Reduis(true);
    moi.Selectionne();
    ObjetWord selection(DonneCible());
    UtilAE::CreeSpecPropriete(pSelection, AEDesc(), selection.monSpec);
    selection.MetsDebutFin(debut, fin);
    if (monGenre != 2 && selection.CompteElements(cTableau) > 0) {
        StAEDescriptor r;
        if (Commande(kSuiteTexte, kSousPlage, kParamDebut, debut, kParamFin, fin, &r) &&
            r.Type() == plat::typeObjectSpecifier) {
            plage.monSpec = r;
            plage.Selectionne();
        }
        return;
    }
    int16_t g = plage.monGenre;
    int32_t origine = plage.monOrigine;
    selection.DonneObjetPropriete(pPlageTexte, plage);
    plage.monGenre = g;
    plage.monOrigine = origine;
}

void PlageWord::DeplaceDebut(int32_t n)
{
    if (n <= 0) return;
    StAEDescriptor r;
    if (Commande(kSuiteTexte, kDeplaceDebut, kParamCompte, n, 0, 0, &r) && r.Type() == plat::typeObjectSpecifier) {
        monSpec = r;
        monDebut = maFin = -1;
    }
}

void PlageWord::DeplaceFin(int32_t fin)
{
    // The host takes a relative count: from an end at 200, a wanted end of 180 sends -20.
    int32_t n = fin - DonneFin();
    if (n == 0) return;
    StAEDescriptor r;
    if (Commande(kSuiteTexte, kDeplaceFin, kParamCompte, n, 0, 0, &r) && r.Type() == plat::typeObjectSpecifier) {
        monSpec = r;
        // The cached bounds described the old specifier; when the command fails, both are kept.
        monDebut = maFin = -1;
    }
}

void PlageWord::Reduis(bool versFin)
{
    StAEDescriptor r;
    // The collapse enumerator goes as an enumeration, not a 'long'.
    try {
        // Commande sends its parameters as 32-bit numbers, so this event is built by hand.
        StAppleEvent ae(kSuiteTexte, kReduis, DonneCible() != nullptr ? *DonneCible() : AEDesc());
        ae.AjouteParametre(plat::keyDirectObject, monSpec);
        ae.AjouteParametre(kParamReduis, AEDesc::Code(plat::typeEnumerated, kReduisVersDebut + (versFin ? 1u : 0u)));
        ae.EnvoieEtLisReponse(plat::typeWildCard, r);
        if (r.Type() == plat::typeObjectSpecifier) {
            monSpec = r;
            monDebut = maFin = -1;
        }
    } catch (...) {
    }
}

bool PlageWord::DonneTousChamps(StAEDescriptor& liste) const
{
    struct Delai {
        Delai() { UtilAE::sDelaiMaxAE = 36000; }
        // Runs after the list has been fetched, on success or failure, and always sets 400,
        // whatever the time-out was before.
        ~Delai() { UtilAE::sDelaiMaxAE = 400; }
    } delai;
    return DonneTousElements(cChamp, liste);
}
