/*
 * Turns operations on a wrapped object into specifiers and Apple events aimed at the wrapper's
 * target. Builders first pass their output through PrepareSortie, so it carries the target even
 * when no specifier can be made, and then fill it with a specifier contained in DonneSpec().
 * Reads, writes and commands send that specifier through UtilAE or StAppleEvent. Since exceptions
 * stop here, a caller learns of a failed builder by testing EstNul() on the output.
 */
#include "connectors/wordproc/OperationsWord.h"

#include "connectors/core/StAppleEvent.h"
#include "connectors/core/UtilAE.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/PlageWord.h"
#include "platform/appleevents/CoercionsAE.h"

using namespace word;

namespace {

// Gives callers a descriptor to bind to even without a target. The empty one is static so that the
// returned reference outlives the call.
const AEDesc& Cible(const OperationsWord& o)
{
    static const AEDesc nulle;
    return o.DonneCible() != nullptr ? *o.DonneCible() : nulle;
}

// A property that the table does not know defaults to 0, which LisBooleen turns into false.
int32_t DefautDe(OSType propriete)
{
    const ProprieteWord* p = DonnePropriete(propriete);
    return p != nullptr ? p->defaut : 0;
}

void Propriete(const OperationsWord& o, OSType propriete, AEDesc& spec)
{
    UtilAE::CreeSpecPropriete(propriete, o.DonneSpec(), spec);
}

}  // namespace

bool OperationsWord::EstNul() const
{
    // Null means either the null type or a byte descriptor with neither data nor elements. A
    // descriptor of another form counts as present even when it is empty.
    const AEDesc& d = DonneSpec();
    return d.Type() == plat::typeNull ||
           (d.DonneForme() == AEDesc::Forme::Octets && d.Donnees().empty() && d.Elements().empty());
}

// The own specifier is emptied before the other one is duplicated, so copying an object onto
// itself would lose it. The assignment operators compare the addresses before they call this.
void OperationsWord::Copie(const OperationsWord& autre)
{
    MetsCible(autre.DonneCible());
    DonneSpec().Vide();
    UtilAE::DupliqueDesc(autre.DonneSpec(), DonneSpec());
}

// The output must be another object than this one: its specifier is emptied here, and the builders
// read this object's specifier as the container just afterwards.
void OperationsWord::PrepareSortie(OperationsWord& sortie) const
{
    sortie.MetsCible(DonneCible());
    sortie.DonneSpec().Vide();
}

// ---- Elements

void OperationsWord::DonneElement(OSType classe, long index, OperationsWord& sortie) const
{
    PrepareSortie(sortie);
    try {
        UtilAE::CreeSpecIndex(index, classe, DonneSpec(), sortie.DonneSpec());
    } catch (...) {
        // A partly built specifier must not pass for a result, so the output goes back to null but
        // keeps its target.
        sortie.DonneSpec().Vide();
    }
}

long OperationsWord::CompteElements(OSType classe) const
{
    try {
        return UtilAE::CompteObjets(Cible(*this), classe, DonneSpec());
    } catch (...) {
        return 0;
    }
}

void OperationsWord::DonneElementNomme(OSType classe, const char* nom, OperationsWord& sortie) const
{
    PrepareSortie(sortie);
    try {
        // A null name is looked up as an empty one.
        UtilAE::CreeSpecNom(classe, nom != nullptr ? nom : "", DonneSpec(), sortie.DonneSpec());
    } catch (...) {
        sortie.DonneSpec().Vide();
    }
}

bool OperationsWord::DonneTousElements(OSType classe, StAEDescriptor& liste) const
{
    liste.Vide();
    try {
        AEDesc tous;
        // One specifier stands for all the elements of the class in this object, so a single event
        // fetches them together instead of one event for each. CompteListe and DonneNieme then
        // take the list apart.
        UtilAE::CreeSpecAbsolu(plat::kAEAll, classe, DonneSpec(), tous);
        StAppleEvent ae(kSuiteCore, kDonneDonnees, Cible(*this));
        ae.AjouteParametre(plat::keyDirectObject, tous);
        ae.EnvoieEtLisReponse(plat::typeAEList, liste);
        return true;
    } catch (...) {
        liste.Vide();
        return false;
    }
}

// Being static, this has no target to hand on: it changes the specifier alone, and the caller must
// have given the output its target.
void OperationsWord::DonneNieme(const StAEDescriptor& liste, long index, OperationsWord& sortie)
{
    sortie.DonneSpec().Vide();
    try {
        UtilAE::DonneNiemeDesc(liste, index, sortie.DonneSpec(), plat::typeObjectSpecifier);
    } catch (...) {
        sortie.DonneSpec().Vide();
    }
}

long OperationsWord::CompteListe(const StAEDescriptor& liste)
{
    try {
        long n = UtilAE::CompteElements(liste);
        if (n <= 0) return n;
        const AEDesc* premier = liste.mDesc.Item(1);
        // The type of the first item decides for the whole list: three items starting with a text
        // count as 0, while three starting with an object specifier count as 3, whatever the
        // others are.
        if (premier == nullptr || premier->Type() != plat::typeObjectSpecifier) return 0;
        return n;
    } catch (...) {
        return 0;
    }
}

// ---- Properties

void OperationsWord::DonneObjetPropriete(OSType propriete, OperationsWord& sortie) const
{
    PrepareSortie(sortie);
    try {
        Propriete(*this, propriete, sortie.DonneSpec());
    } catch (...) {
        sortie.DonneSpec().Vide();
    }
}

void OperationsWord::DonnePlagePropriete(OSType propriete, PlageWord& sortie, int genre) const
{
    DonneObjetPropriete(propriete, sortie);
    // The bounds and the sub-range are reset before the null test, so a failed property does not
    // leave those of an earlier range in a reused output.
    sortie.monDebut = sortie.maFin = -1;
    sortie.monDebutSousPlage = sortie.maFinSousPlage = -1;
    sortie.monGenre = static_cast<int16_t>(genre);
    const ProprieteWord* p = DonnePropriete(propriete);
    // A property missing from the table, or listed there with origin 0, gets origin 1.
    sortie.monOrigine = p != nullptr && p->origine != 0 ? p->origine : 1;
    if (sortie.EstNul()) return;
    if (sortie.monOrigine == 4) {
        sortie.LisBornes();
        // The sub-range starts as the whole range, in offsets: bounds 120 and 150 give 0 and 30.
        // DonneSousPlage later sets narrower offsets on the same specifier.
        sortie.monDebutSousPlage = 0;
        sortie.maFinSousPlage = sortie.maFin - sortie.monDebut;
    } else if (sortie.monOrigine == 5 && genre == 2) {
        // The bounds are cached but the sub-range stays at -1, so DonneTexte returns the text
        // uncut. DonneSousPlage needs the cached start to compute its offsets.
        sortie.LisBornes();
    }
}

// A default looks just like a value from the host; of the reads here, LisTexteSiPossible is the
// one that reports a failure.
int32_t OperationsWord::LisEntier(OSType propriete) const
{
    try {
        AEDesc r;
        UtilAE::DonnePropriete(Cible(*this), DonneSpec(), r, propriete, plat::typeSInt32);
        return UtilAE::LisEntierDesc(r);
    } catch (...) {
        return DefautDe(propriete);
    }
}

bool OperationsWord::LisBooleen(OSType propriete) const
{
    try {
        AEDesc r;
        UtilAE::DonnePropriete(Cible(*this), DonneSpec(), r, propriete, plat::typeBoolean);
        return UtilAE::LisBooleenDesc(r);
    } catch (...) {
        return DefautDe(propriete) != 0;
    }
}

int32_t OperationsWord::LisEnumere(OSType propriete) const
{
    const ProprieteWord* p = DonnePropriete(propriete);
    try {
        AEDesc r;
        UtilAE::DonnePropriete(Cible(*this), DonneSpec(), r, propriete, plat::typeEnumerated);
        uint32_t v = UtilAE::LisTypeDesc(r);
        // With a table entry the raw code is decoded, and a failure answers the entry's own error
        // value, not its general default. Without an entry the raw code is returned as it is, and
        // 0 on failure.
        return p != nullptr ? DecodeEnumere(*p, v) : static_cast<int32_t>(v);
    } catch (...) {
        return p != nullptr ? p->enumeration.erreur : 0;
    }
}

bool OperationsWord::LisBooleenEnumere(OSType propriete) const
{
    try {
        AEDesc r;
        UtilAE::DonnePropriete(Cible(*this), DonneSpec(), r, propriete, plat::typeEnumerated);
        // Any code other than 'true' reads as false, and so does a failure; the table is not
        // consulted.
        return UtilAE::LisTypeDesc(r) == C("true");
    } catch (...) {
        return false;
    }
}

UniChaine OperationsWord::LisTexte(OSType propriete) const
{
    UniChaine texte;
    try {
        AEDesc r;
        UtilAE::DonnePropriete(Cible(*this), DonneSpec(), r, propriete, plat::typeUnicodeText);
        UtilAE::LisUniChaineDesc(r, texte);
    } catch (...) {
        texte = UniChaine();
    }
    return texte;
}

bool OperationsWord::LisTexteSiPossible(OSType propriete, UniChaine& texte) const
{
    texte = UniChaine();
    try {
        AEDesc r;
        UtilAE::DonnePropriete(Cible(*this), DonneSpec(), r, propriete, plat::typeUnicodeText);
        UtilAE::LisUniChaineDesc(r, texte);
        return true;
    } catch (...) {
        texte = UniChaine();
        return false;
    }
}

void OperationsWord::MetsEntier(OSType propriete, int32_t valeur) const
{
    try {
        UtilAE::MetsPropriete(Cible(*this), DonneSpec(), AEDesc::Entier32(valeur), propriete);
    } catch (...) {
    }
}

void OperationsWord::MetsBooleen(OSType propriete, bool valeur) const
{
    try {
        UtilAE::MetsPropriete(Cible(*this), DonneSpec(), AEDesc::Booleen(valeur), propriete);
    } catch (...) {
    }
}

void OperationsWord::MetsEnumere(OSType propriete, uint32_t valeur) const
{
    try {
        UtilAE::MetsPropriete(Cible(*this), DonneSpec(), AEDesc::Code(plat::typeEnumerated, valeur), propriete);
    } catch (...) {
    }
}

void OperationsWord::MetsTexte(OSType propriete, const char* texte) const
{
    try {
        AEDesc d;
        UtilAE::CreeDescTexte(texte != nullptr ? texte : "", d);
        UtilAE::MetsPropriete(Cible(*this), DonneSpec(), d, propriete);
    } catch (...) {
    }
}

void OperationsWord::MetsUniTexte(OSType propriete, const UniChaine& texte) const
{
    try {
        AEDesc d;
        UtilAE::CreeDescUniTexte(texte, d);
        UtilAE::MetsPropriete(Cible(*this), DonneSpec(), d, propriete);
    } catch (...) {
    }
}

// ---- Commands

bool OperationsWord::Commande(OSType classe, OSType id, OSType cle1, int32_t valeur1, OSType cle2, int32_t valeur2,
                              StAEDescriptor* reponse) const
{
    if (reponse != nullptr) reponse->Vide();
    try {
        StAppleEvent ae(classe, id, Cible(*this));
        ae.AjouteParametre(plat::keyDirectObject, DonneSpec());
        // The key decides whether a parameter is sent, not its value, so a value of 0 under a real
        // key still goes out.
        if (cle1 != 0) ae.AjouteParametre(cle1, AEDesc::Entier32(valeur1));
        if (cle2 != 0) ae.AjouteParametre(cle2, AEDesc::Entier32(valeur2));
        if (reponse == nullptr) {
            ae.Envoie(1);
        } else {
            // The wildcard type accepts a reply of any type, so callers that expect an object must
            // check for typeObjectSpecifier themselves.
            ae.EnvoieEtLisReponse(plat::typeWildCard, *reponse);
        }
        return true;
    } catch (...) {
        if (reponse != nullptr) reponse->Vide();
        return false;
    }
}

void OperationsWord::Selectionne() const
{
    Commande(kSuiteCore, kSelectionne);
}

void OperationsWord::MetsDebutFin(int32_t debut, int32_t fin) const
{
    // These are two separate events, the start before the end, and one can fail without stopping
    // the other.
    MetsEntier(pDebutContenu, debut);
    MetsEntier(pFinContenu, fin);
}

void OperationsWord::DonneTexteObjet(UniChaine& texte) const
{
    texte = UniChaine();
    // Equal bounds mean there is nothing to read, so the text is not requested.
    if (LisDebut2903() != LisFin2905()) texte = LisTexte(pTexte);
}

void OperationsWord::CreeIntervalle(PlageWord& plage, int32_t debut, int32_t fin) const
{
    PrepareSortie(plage);
    plage.monOrigine = 1;
    // The requested bounds are not cached: at -1, DonneDebut and DonneFin ask the host where the
    // new range really lies.
    plage.monDebut = plage.maFin = -1;
    plage.monDebutSousPlage = plage.maFinSousPlage = -1;
    StAEDescriptor r;
    if (Commande(kSuiteWord, kCreeIntervalle, kParamDebut, debut, kParamFin, fin, &r) &&
        r.Type() == plat::typeObjectSpecifier)
        plage.DonneSpec() = r;
    else
        plage.DonneSpec().Vide();
}

void OperationsWord::CreeIntervalleVerifie(int32_t debut, int32_t fin, int genre, PlageWord& plage) const
{
    PrepareSortie(plage);
    plage.monOrigine = 1;
    plage.monGenre = static_cast<int16_t>(genre);
    // Bounds 10 and 9 stop here and leave a null specifier, while 10 and 10 are still sent and ask
    // for an empty range.
    if (fin < debut) return;
    int16_t g = plage.monGenre;
    CreeIntervalle(plage, debut, fin);
    plage.monGenre = g;
}

namespace {

void EnTeteOuPied(const OperationsWord& section, OSType id, int typeHistoire, OperationsWord& sortie)
{
    section.PrepareSortie(sortie);
    StAEDescriptor r;
    // The story type is translated into the host's own code and sent as a 32-bit number. With an
    // error or a reply that is not an object, the output keeps the null specifier that
    // PrepareSortie gave it.
    if (section.Commande(kSuiteWord, id, kParamEnTete, static_cast<int32_t>(ParametreEnTete(typeHistoire)), 0, 0, &r) &&
        r.Type() == plat::typeObjectSpecifier)
        sortie.DonneSpec() = r;
}

}  // namespace

void OperationsWord::DonneEnTete(int typeHistoire, OperationsWord& sortie) const
{
    EnTeteOuPied(*this, kEnTete, typeHistoire, sortie);
}

void OperationsWord::DonnePiedDePage(int typeHistoire, OperationsWord& sortie) const
{
    EnTeteOuPied(*this, kPiedDePage, typeHistoire, sortie);
}

void OperationsWord::EffaceFormat() const
{
    Commande(kSuiteWord, kEffaceFormat);
}

// False can mean that the host answered false or that the event failed; the caller cannot tell
// which.
bool OperationsWord::Cherche(const char* texte, bool o1, bool o2, bool o3, bool o4, bool o5, bool o6, int sens, bool o7,
                             const char* remplacement, int32_t n) const
{
    try {
        StAppleEvent ae(kSuiteWord, kCherche, Cible(*this));
        ae.AjouteParametre(plat::keyDirectObject, DonneSpec());
        AEDesc t;
        UtilAE::CreeDescTexte(texte != nullptr ? texte : "", t);
        ae.AjouteParametre(C("5632"), t);
        const bool options[6] = {o1, o2, o3, o4, o5, o6};
        const char* cles[6] = {"5633", "5634", "5635", "5636", "5637", "5638"};
        // Flags and keys are paired by position: o1 goes under 5633 and o6 under 5638, so both
        // arrays must keep the same order.
        for (int i = 0; i < 6; ++i) ae.AjouteParametre(C(cles[i]), AEDesc::Booleen(options[i]));
        // Only 0 and 1 are told apart; every other value, such as 2 or -1, selects the third
        // enumerator.
        uint32_t s = sens == 0 ? kSensRecherche : sens == 1 ? kSensRecherche + 1 : kSensRecherche + 2;
        ae.AjouteParametre(C("5639"), AEDesc::Code(plat::typeEnumerated, s));
        ae.AjouteParametre(C("5640"), AEDesc::Booleen(o7));
        AEDesc r;
        UtilAE::CreeDescTexte(remplacement != nullptr ? remplacement : "", r);
        ae.AjouteParametre(C("5641"), r);
        ae.AjouteParametre(C("5642"), AEDesc::Entier32(n));
        AEDesc reponse;
        ae.EnvoieEtLisReponse(plat::typeBoolean, reponse);
        return UtilAE::LisBooleenDesc(reponse);
    } catch (...) {
        return false;
    }
}

int32_t OperationsWord::LisNombreRecord(const AEDesc& record, OSType cle)
{
    try {
        const AEDesc* d = record.Parametre(cle);
        return d != nullptr ? UtilAE::LisEntierDesc(*d) : 0;
    } catch (...) {
        return 0;
    }
}
