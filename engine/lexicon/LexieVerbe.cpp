#include "engine/lexicon/LexieVerbe.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/ConjugaisonVerbe.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/NiveauDeTRIE.h"
#include "engine/lexicon/RecueilTraits.h"
#include "engine/lexicon/ServicesAnalexLexie.h"

namespace {

// Room for the forms of one code joined with "/".
constexpr int kTailleFormes = 4 * NiveauDeTRIE::kMaxChaine;

// A call of the trait-list reader to its record's setters.
struct AppelCible {
    enum Sorte : uint8_t {
        kPersonne,
        kValeur255,
        kValeur2389,
        kSupplementaire,
        kOctet,
        kReference,
        kModele,
        kValeurCode,
        kOption,
        kOptionVerbe,
        kQualificatif,
        kValeurVerbe,
        kFlexion,
        kIndexSecondaire,
    };
    Sorte sorte;
    int32_t a;
    int32_t b;
};

// The record as the reader sees it, every call passed on to it; the
// setters' calls are kept in order, and whether the analyser's default
// traits were asked (they are the analyser's, not the entry's).
class CibleEnregistree : public CibleListeTraits {
public:
    CibleEnregistree(CibleListeTraits& cible, std::vector<AppelCible>& appels) : maCible(cible), mesAppels(appels) {}
    uint16_t DonneCodeEntree() const override { return maCible.DonneCodeEntree(); }
    int32_t DonneNoLexie() const override { return maCible.DonneNoLexie(); }
    uint8_t DonnePoidsParDefaut() const override { return maCible.DonnePoidsParDefaut(); }
    bool TesteCoupure1229() const override { return maCible.TesteCoupure1229(); }
    void AjouteTraitsParDefaut(RecueilTraits& recueil) override
    {
        ++nbDefauts;
        traitsAvantDefauts = recueil.monNbTraits;
        sememesAvantDefauts = recueil.monNbSememes;
        maCible.AjouteTraitsParDefaut(recueil);
        traitsApresDefauts = recueil.monNbTraits;
        sememesApresDefauts = recueil.monNbSememes;
    }
    void MetsPersonne(int v) override
    {
        Note(AppelCible::kPersonne, v);
        maCible.MetsPersonne(v);
    }
    void MetsValeur255(int c, int32_t v) override
    {
        Note(AppelCible::kValeur255, c, v);
        maCible.MetsValeur255(c, v);
    }
    void MetsValeur2389(int c, int32_t v) override
    {
        Note(AppelCible::kValeur2389, c, v);
        maCible.MetsValeur2389(c, v);
    }
    void MetsValeurSupplementaire(int32_t v) override
    {
        Note(AppelCible::kSupplementaire, v);
        maCible.MetsValeurSupplementaire(v);
    }
    void MetsValeurOctet(int c, uint8_t v) override
    {
        Note(AppelCible::kOctet, c, v);
        maCible.MetsValeurOctet(c, v);
    }
    void MetsReference(int32_t v, int p) override
    {
        Note(AppelCible::kReference, v, p);
        maCible.MetsReference(v, p);
    }
    void MetsModele(int v) override
    {
        Note(AppelCible::kModele, v);
        maCible.MetsModele(v);
    }
    void MetsValeurCode(int c, int32_t v) override
    {
        Note(AppelCible::kValeurCode, c, v);
        maCible.MetsValeurCode(c, v);
    }
    void MetsOption(int v) override
    {
        Note(AppelCible::kOption, v);
        maCible.MetsOption(v);
    }
    void MetsOptionVerbe(int v) override
    {
        Note(AppelCible::kOptionVerbe, v);
        maCible.MetsOptionVerbe(v);
    }
    void MetsQualificatif(int v) override
    {
        Note(AppelCible::kQualificatif, v);
        maCible.MetsQualificatif(v);
    }
    void MetsValeurVerbe(int32_t v) override
    {
        Note(AppelCible::kValeurVerbe, v);
        maCible.MetsValeurVerbe(v);
    }
    void MetsFlexion(uint32_t v) override
    {
        Note(AppelCible::kFlexion, static_cast<int32_t>(v));
        maCible.MetsFlexion(v);
    }
    void MetsIndexSecondaire(int32_t v) override
    {
        Note(AppelCible::kIndexSecondaire, v);
        maCible.MetsIndexSecondaire(v);
    }
    // The analyser's defaults: how often asked, and the collector's counts
    // before and after.
    int nbDefauts = 0;
    int32_t traitsAvantDefauts = 0;
    int32_t sememesAvantDefauts = 0;
    int32_t traitsApresDefauts = 0;
    int32_t sememesApresDefauts = 0;

private:
    void Note(AppelCible::Sorte sorte, int32_t a, int32_t b = 0) { mesAppels.push_back({sorte, a, b}); }
    CibleListeTraits& maCible;
    std::vector<AppelCible>& mesAppels;
};

void Rejoue(CibleListeTraits& cible, const std::vector<AppelCible>& appels)
{
    for (const AppelCible& x : appels) {
        switch (x.sorte) {
            case AppelCible::kPersonne: cible.MetsPersonne(x.a); break;
            case AppelCible::kValeur255: cible.MetsValeur255(x.a, x.b); break;
            case AppelCible::kValeur2389: cible.MetsValeur2389(x.a, x.b); break;
            case AppelCible::kSupplementaire: cible.MetsValeurSupplementaire(x.a); break;
            case AppelCible::kOctet: cible.MetsValeurOctet(x.a, static_cast<uint8_t>(x.b)); break;
            case AppelCible::kReference: cible.MetsReference(x.a, x.b); break;
            case AppelCible::kModele: cible.MetsModele(x.a); break;
            case AppelCible::kValeurCode: cible.MetsValeurCode(x.a, x.b); break;
            case AppelCible::kOption: cible.MetsOption(x.a); break;
            case AppelCible::kOptionVerbe: cible.MetsOptionVerbe(x.a); break;
            case AppelCible::kQualificatif: cible.MetsQualificatif(x.a); break;
            case AppelCible::kValeurVerbe: cible.MetsValeurVerbe(x.a); break;
            case AppelCible::kFlexion: cible.MetsFlexion(static_cast<uint32_t>(x.a)); break;
            case AppelCible::kIndexSecondaire: cible.MetsIndexSecondaire(x.a); break;
        }
    }
}

// A verb entry as read lately on this thread: what the reading depends on
// (the level and its generation, the position, the record's letter code,
// lexeme number, default weight and 1229 test), and what it gave (the
// positions and lists after it, the collector's content, the setters'
// calls).
struct LectureGardee {
    const NiveauDeTRIE* niveau = nullptr;
    uint64_t generation = 0;
    int32_t position = -1;
    uint16_t codeEntree = 0;
    int32_t noLexie = 0;
    uint8_t poids = 0;
    bool coupure = false;
    int32_t positionFin = 0;
    int32_t listeRelations = 0;
    uint32_t listeCooccurrences = 0;
    std::vector<TraitLexie> traits;
    std::vector<SememeLexie> sememes;
    std::vector<AppelCible> appels;
    // The entry's traits end by the analyser's defaults (its own, asked
    // again): the collector is kept as it was before.
    bool defauts = false;
};
constexpr std::size_t kLecturesGardees = 512;

}  // namespace

bool LexieVerbe::InitialiseVerbe(ServicesAnalexLexie* analex, int32_t adresse, int32_t position,
                                 int32_t valeurConjugaison, const char* forme, int longueur, uint8_t options,
                                 uint16_t codeEntree)
{
    mesOptionsVerbe = options;
    maValeurConjugaison = valeurConjugaison;
    monIndicateurVerbe = 0;
    monEntierVerbe = 0;
    return Initialise(analex, adresse, position, forme, longueur, 151, codeEntree);
}

void LexieVerbe::LisTraitsVerbe(RecueilTraits& recueil)
{
    maPositionVerbe = maPositionLecture;
    estPrepare = 0;
    monCoocDico = nullptr;
    const NiveauDeTRIE* niveau = DonneNiveauLexique();
    if (niveau == nullptr) return;
    // The readings of a verb's forms read its entry again and again: the
    // header and the trait list give the same collector and the same calls
    // to the record whatever it held, so a plain verb record reading into an
    // empty collector (as every record is given one) takes what the same
    // entry gave last, and the record its calls again.
    const bool gardable = recueil.monNbTraits == 0 && recueil.monNbSememes == 0 && typeid(*this) == typeid(LexieVerbe);
    thread_local std::vector<LectureGardee> tLectures;
    LectureGardee* place = nullptr;
    const uint16_t codeEntree = DonneCodeEntree();
    const uint8_t poids = DonnePoidsParDefaut();
    const bool coupure = TesteCoupure1229();
    if (gardable) {
        if (tLectures.empty()) tLectures.resize(kLecturesGardees);
        place = &tLectures[(static_cast<uint32_t>(maPositionLecture) * 0x9E3779B1u) >> 23 & (kLecturesGardees - 1)];
        if (place->niveau == niveau && place->generation == niveau->DonneGeneration() &&
            place->position == maPositionLecture && place->codeEntree == codeEntree && place->noLexie == monNoLexie &&
            place->poids == poids && place->coupure == coupure) {
            maPositionLecture = place->positionFin;
            maListeRelations = place->listeRelations;
            maListeCooccurrences = place->listeCooccurrences;
            recueil.monNbTraits = static_cast<int32_t>(place->traits.size());
            std::copy(place->traits.begin(), place->traits.end(), recueil.mesTraits);
            recueil.monNbSememes = static_cast<int32_t>(place->sememes.size());
            std::copy(place->sememes.begin(), place->sememes.end(), recueil.mesSememes);
            Rejoue(*this, place->appels);
            if (place->defauts) AjouteTraitsParDefaut(recueil);
            return;
        }
    }
    const int32_t position = maPositionLecture;
    NiveauDeTRIE::ModeleVerbe modele;
    maPositionLecture = niveau->LisModeleVerbe(maPositionLecture, modele, recueil);
    maListeRelations = modele.valeurs[0];
    maListeCooccurrences = static_cast<uint32_t>(modele.valeurs[1]);
    // The trait list (Lexie::LisTraits), its calls to the record kept.
    std::vector<AppelCible> appels;
    CibleEnregistree cible(*this, appels);
    maPositionLecture = niveau->LisListeTraits(maPositionLecture, recueil, cible);
    // The defaults are the reading's last step: kept only when nothing came
    // after them.
    if (place == nullptr || cible.nbDefauts > 1) return;
    const bool defauts = cible.nbDefauts == 1;
    if (defauts &&
        (recueil.monNbTraits != cible.traitsApresDefauts || recueil.monNbSememes != cible.sememesApresDefauts))
        return;
    place->niveau = niveau;
    place->generation = niveau->DonneGeneration();
    place->position = position;
    place->codeEntree = codeEntree;
    place->noLexie = monNoLexie;
    place->poids = poids;
    place->coupure = coupure;
    place->positionFin = maPositionLecture;
    place->listeRelations = maListeRelations;
    place->listeCooccurrences = maListeCooccurrences;
    const int32_t nbTraits =
        std::clamp<int32_t>(defauts ? cible.traitsAvantDefauts : recueil.monNbTraits, 0, RecueilTraits::kMaxTraits);
    const int32_t nbSememes =
        std::clamp<int32_t>(defauts ? cible.sememesAvantDefauts : recueil.monNbSememes, 0, RecueilTraits::kMaxSememes);
    place->defauts = defauts;
    place->traits.assign(recueil.mesTraits, recueil.mesTraits + nbTraits);
    place->sememes.assign(recueil.mesSememes, recueil.mesSememes + nbSememes);
    place->appels.swap(appels);
}

int LexieVerbe::OptionsConjugaison(int options) const
{
    if ((options & kOptionLibre) == 0) {
        options |= kOptionVariante;
        if (monIndicateurE != 0) options |= kOptionIndicateurE;
    }
    return options;
}

int LexieVerbe::Conjugue(char* dest, int capacite, int code, int options)
{
    dest[0] = 0;
    const NiveauDeTRIE* niveau = DonneNiveauLexique();
    if (niveau == nullptr) return 0;
    // The verb's stems and ending classes are read once per thread.
    ConjugaisonVerbe* conjugaison = ConjugaisonVerbe::DonneEnCache(*niveau, monAdresse, maPositionVerbe);
    return conjugaison != nullptr ? conjugaison->Compose(code, options, DonneCasse(), dest, capacite) : 0;
}

int LexieVerbe::RemplaceRadicalFictif(char* dest, int capacite, int longueur) const
{
    const int lf = static_cast<int>(sizeof kRadicalFictif) - 1;
    if (maLongueurRadical == 0 || longueur < lf || std::memcmp(dest, kRadicalFictif, lf) != 0) return longueur;
    // The record's stem: never more than its form holds.
    const int radical = maForme != nullptr ? std::clamp<int>(maLongueurRadical, 0, maLongueurForme) : 0;
    const char* fin = dest + std::min(longueur, kLongueurRadicalFictif);
    const int reste = longueur - static_cast<int>(fin - dest);
    char tampon[kTailleFormes];
    int n = std::min(radical, static_cast<int>(sizeof tampon) - 1);
    if (n > 0) std::memcpy(tampon, maForme, static_cast<std::size_t>(n));
    const int r = std::min(reste, static_cast<int>(sizeof tampon) - 1 - n);
    if (r > 0) std::memcpy(tampon + n, fin, static_cast<std::size_t>(r));
    n += r;
    n = std::min(n, capacite - 1);
    std::memcpy(dest, tampon, static_cast<std::size_t>(n));
    dest[n] = 0;
    return n;
}

int LexieVerbe::DonneFormeConjuguee(char* dest, int capacite, int& longueur, int code, int options)
{
    longueur = 0;
    if (dest == nullptr || capacite <= 0) return 0;
    // The whole form first: the placeholder is replaced before the form is
    // cut to the caller's buffer.
    char tampon[kTailleFormes];
    const int resultat = Conjugue(tampon, sizeof tampon, code, OptionsConjugaison(options));
    tampon[sizeof tampon - 1] = 0;
    int n = static_cast<int>(std::strlen(tampon));
    n = RemplaceRadicalFictif(tampon, sizeof tampon, n);
    n = std::min(n, capacite - 1);
    std::memcpy(dest, tampon, static_cast<std::size_t>(n));
    dest[n] = 0;
    longueur = n;
    return resultat;
}

int LexieVerbe::DonneLongueurTerminaison(int code, int options) const
{
    const NiveauDeTRIE* niveau = DonneNiveauLexique();
    if (niveau == nullptr) return 0;
    ConjugaisonVerbe* conjugaison = ConjugaisonVerbe::DonneEnCache(*niveau, monAdresse, maPositionVerbe);
    return conjugaison != nullptr ? conjugaison->DonneLongueurTerminaison(code, OptionsConjugaison(options)) : 0;
}

void LexieVerbe::CalculeGraphieVerbe()
{
    char tampon[kTailleFormes];
    int longueur = 0;
    for (int code : {kCodeInfinitif, kCodeSecours1, kCodeSecours2}) {
        DonneFormeConjuguee(tampon, sizeof tampon, longueur, code, 0);
        if (longueur != 0) break;
    }
    if (longueur == 0) tampon[0] = 0;
    MetsGraphie(tampon, longueur);
}

void LexieVerbe::PrepareCooccurrences()
{
    if (estPrepare) return;
    CoocDico* dico = nullptr;
    if (monAnalex != nullptr) {
        // The analyser's dictionary of the verb, shared by all its readings:
        // the analyser's pool is never emptied, so one built per reading
        // would grow with the text.
        dico = monAnalex->DonneCoocDicoVerbe(maListeCooccurrences != 0 ? static_cast<uint32_t>(maListeRelations) : 0,
                                             maListeCooccurrences);
        if (dico == nullptr && maListeCooccurrences == 0 && monTas != nullptr)
            dico = new (monTas) CoocDico(monAnalex->DonneDico());
    }
    // Without a pool the verb stays unprepared: a later demand tries again.
    if (dico == nullptr) return;
    monCoocDico = dico;
    estPrepare = 1;
}

Lexie* LexieVerbe::DonneLexieAuxiliaire() const
{
    // Preparing fills the record's own dictionary field once; the record is
    // never a constant object.
    auto* verbe = const_cast<LexieVerbe*>(this);
    verbe->PrepareCooccurrences();
    return verbe;
}

void LexieVerbe::CopieChampsVerbe(const LexieVerbe& source)
{
    maListeRelations = source.maListeRelations;
    maPositionVerbe = source.maPositionVerbe;
    maValeurConjugaison = source.maValeurConjugaison;
    mesOptionsVerbe = source.mesOptionsVerbe;
    maValeurVerbe = source.maValeurVerbe;
    monIndicateurVerbe = source.monIndicateurVerbe;
    estPrepare = source.estPrepare;
    maListeCooccurrences = source.maListeCooccurrences;
    monCoocDico = source.monCoocDico;
    monEntierVerbe = source.monEntierVerbe;
}

Lexie* LexieVerbe::Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const
{
    Tas* cible = TasDeClone(tas);
    if (cible == nullptr) return nullptr;
    auto* copie = new (cible) LexieVerbe();
    copie->CopieChampsLexie(*this, cible, analex, profond);
    copie->CopieChampsVerbe(*this);
    return copie;
}
