// The node builders of the final walk on fixture trees, today fixed at 18
// December 2026 and the traditional spelling (the code's defaults, no
// analyser): the date check on «le 31 avril 2026» (the remark composed
// and handed to the word each time), on «vendredi 15 octobre 1582» (every
// step up to the weekday, found right) and on «le 15 octobre» (the current
// year assumed); then each other builder on a plain noun it does not
// concern. The fixture words drop the messages they are handed, so every
// iteration takes the same path. Goals: the date check <= 2 us, each other
// builder <= 100 ns. The compound numeral checks: the agreement of «cent» in
// «deux cents ans» (the plural imposed and its remark each time) and the
// hyphen of «deux» in «vingt deux» (asked, with its remark each time):
// each <= 1 us.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>

#include "base/containers/Tas.h"
#include "engine/diagnostics/AccordsParticuliers.h"
#include "engine/diagnostics/NombresComposes.h"
#include "engine/diagnostics/PonctuationEtDates.h"
#include "engine/diagnostics/RemarquesConstructions.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class MotBanc : public MasquesEssai<Mot> {
public:
    int64_t DonneValeurNombre() const override { return valeur; }
    uint16_t ImposeNombre(uint16_t n) override { return n; }
    void SignaleDetection(uint16_t, uint8_t, uint16_t, typContexte* contexte, int32_t, uint16_t, uint16_t,
                          uint8_t) override
    {
        if (contexte != nullptr) contexte->Vide();
        ++signales;
    }
    int64_t valeur = 0;
    long signales = 0;
};

void DixHuitDecembre2026(int& annee, int& mois, int& jour)
{
    annee = 2026;
    mois = 12;
    jour = 18;
}

struct Fixture {
    Fixture()
    {
        InstalleSourceDateDuJour(&DixHuitDecembre2026);
        nom = Noeud(&lexieNom, "chat", 0, 0);
        lienNom = typLien{nullptr, nom, 74, 0};
    }
    ~Fixture() { InstalleSourceDateDuJour(nullptr); }
    MotBanc* Mot_(LexieEssaiMot* lexie, const char* forme, int32_t debut, int64_t valeur)
    {
        auto* m = new (&tas) MotBanc();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      lexie);
        m->MetsPoids(128);
        m->valeur = valeur;
        m->MetsDrapeauAnalyse4(true);
        return m;
    }
    SArbre* Noeud(LexieEssaiMot* lexie, const char* forme, int32_t debut, int64_t valeur)
    {
        return new (&tas) SArbre(Mot_(lexie, forme, debut, valeur), &tas);
    }
    // «<jour> <mois> <annee>» under `parent` (function 100) when given.
    SArbre* Date(LexieEssaiMot* mois, const char* jour, int64_t j, const char* annee, int64_t a)
    {
        SArbre* o = Noeud(mois, "mois", 2, 0);
        if (annee != nullptr) o->AjouteFilsEnTete(Noeud(&lexieNombre, annee, 3, a), 41, &tas, 2, 0);
        o->AjouteFilsEnTete(Noeud(&lexieNombre, jour, 1, j), 197, &tas, 1, 0);
        return o;
    }
    Tas tas{1 << 16, 1 << 16};
    LexieEssaiMot lexieNom{&tas, 45};
    LexieEssaiMot lexieNombre{&tas, 71};
    LexieEssaiMot lexieNumeral{&tas, 69};
    LexieEssaiMot avril{&tas, 45, {TraitLexie{0, 446, 3004, 255}}};
    LexieEssaiMot octobre{&tas, 45, {TraitLexie{0, 446, 3010, 255}}};
    LexieEssaiMot vendredi{&tas, 45, {TraitLexie{0, 445, 3006, 255}}};
    SArbre* nom = nullptr;
    typLien lienNom{};
};

void BM_VerifieDateJourHorsDuMois(benchmark::State& state)
{
    Fixture f;
    SArbre* o = f.Date(&f.avril, "31", 31, "2026", 2026);
    const typLien lien{nullptr, o, 0, 0};
    for (auto _ : state) VerifieDate(&lien);
    state.counters["ns_objectif"] = 2000;
    state.counters["messages_par_appel"] =
        static_cast<double>(static_cast<MotBanc*>(o->DonneFilsGaucheDeFonction(197)->DonneNoyau())->signales) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_VerifieDateJourHorsDuMois);

void BM_VerifieDateAvecJourDeLaSemaine(benchmark::State& state)
{
    Fixture f;
    SArbre* jour = f.Noeud(&f.vendredi, "vendredi", 0, 0);
    const typLien parent{nullptr, jour, 0, 0};
    const typLien lien{&parent, f.Date(&f.octobre, "15", 15, "1582", 1582), 100, 0};
    for (auto _ : state) VerifieDate(&lien);
    state.counters["ns_objectif"] = 2000;
}
BENCHMARK(BM_VerifieDateAvecJourDeLaSemaine);

void BM_VerifieDateAnneeSupposee(benchmark::State& state)
{
    Fixture f;
    const typLien lien{nullptr, f.Date(&f.octobre, "15", 15, nullptr, 0), 0, 0};
    for (auto _ : state) VerifieDate(&lien);
    state.counters["ns_objectif"] = 2000;
}
BENCHMARK(BM_VerifieDateAnneeSupposee);

// Each other builder on a plain noun at the root (function 74 for the link).
void BM_ConstructeurSansObjet(benchmark::State& state, void (*appel)(Fixture& f))
{
    Fixture f;
    for (auto _ : state) appel(f);
    state.counters["ns_objectif"] = 100;
}

#define SANS_OBJET(nom, appel) BENCHMARK_CAPTURE(BM_ConstructeurSansObjet, nom, [](Fixture& f) { appel; })

SANS_OBJET(SignaleComplementSepareParVirgule, SignaleComplementSepareParVirgule(&f.lienNom, nullptr));
SANS_OBJET(SignalePhraseCommencantParVirgule, SignalePhraseCommencantParVirgule(f.nom, 74));
SANS_OBJET(SignaleVirguleFinale, SignaleVirguleFinale(&f.lienNom));
SANS_OBJET(SignaleCodePostal, SignaleCodePostal(f.nom, 0));
SANS_OBJET(SignaleDeuxPointsFormuleDAppel, SignaleDeuxPointsFormuleDAppel(f.nom));
SANS_OBJET(SignaleSignesVides, SignaleSignesVides(f.nom));
SANS_OBJET(VerifieMajusculeApresPonctuation, VerifieMajusculeApresPonctuation(f.nom, f.nom->DonneNoyau()));
SANS_OBJET(VerifiePlurielPuisquIlYEnA_Sans186, VerifiePlurielPuisquIlYEnA(&f.lienNom));
SANS_OBJET(SignaleMasculinMultiplicateur, SignaleMasculinMultiplicateur(&f.lienNom));
SANS_OBJET(AccordeSurCoordonne, AccordeSurCoordonne(&f.lienNom));
SANS_OBJET(SignaleToutFemininPluriel, SignaleToutFemininPluriel(&f.lienNom));
SANS_OBJET(SignalePlurielNomPropre, SignalePlurielNomPropre(f.nom->DonneNoyau()));
SANS_OBJET(SignaleChatainsPluriel, SignaleChatainsPluriel(f.nom->DonneNoyau()));
SANS_OBJET(SignaleFemininAccepte, SignaleFemininAccepte(f.nom));
SANS_OBJET(SignaleParticipeSansComplement, SignaleParticipeSansComplement(f.nom));
SANS_OBJET(SignaleRestrictionRedondante, SignaleRestrictionRedondante(f.nom, f.nom, 52, true));
SANS_OBJET(SignaleLUnSansArticle, SignaleLUnSansArticle(f.nom));
SANS_OBJET(SignalePourQuoi, SignalePourQuoi(f.nom, 66));
SANS_OBJET(SignaleIlsImpersonnel, SignaleIlsImpersonnel(f.nom));
SANS_OBJET(SignaleDontEnDebutDePhrase, SignaleDontEnDebutDePhrase(&f.lienNom));
SANS_OBJET(SignaleDeQuoiPopulaire, SignaleDeQuoiPopulaire(f.nom, true));
SANS_OBJET(SignaleTelQueParticipe, SignaleTelQueParticipe(&f.lienNom));
SANS_OBJET(SignaleSelonDevantPronom, SignaleSelonDevantPronom(f.nom, f.nom));
SANS_OBJET(SignaleRedondanceAvecAntecedent, SignaleRedondanceAvecAntecedent(&f.lienNom));
SANS_OBJET(VerifieCoordinationLexie166, VerifieCoordinationLexie166(f.nom));
SANS_OBJET(SignaleCaFamilier, SignaleCaFamilier(f.nom));
SANS_OBJET(SignaleLaFauteA, SignaleLaFauteA(&f.lienNom));

void BM_VerifieAccordNumeral(benchmark::State& state)
{
    Fixture f;
    SArbre* cents = f.Noeud(&f.lexieNumeral, "cents", 1, 100);
    cents->AjouteFilsEnTete(f.Noeud(&f.lexieNumeral, "deux", 0, 2), 186, &f.tas, 1, 0);
    const typLien ans{nullptr, f.Noeud(&f.lexieNom, "ans", 2, 0), 0, 0};
    const typLien lien{&ans, cents, 110, 0};
    for (auto _ : state) VerifieAccordNumeral(&lien);
    state.counters["ns_objectif"] = 1000;
    state.counters["messages_par_appel"] = static_cast<double>(static_cast<MotBanc*>(cents->DonneNoyau())->signales) /
                                           static_cast<double>(state.iterations());
}
BENCHMARK(BM_VerifieAccordNumeral);

void BM_VerifieTraitDUnionNumeral(benchmark::State& state)
{
    Fixture f;
    const typLien vingt{nullptr, f.Noeud(&f.lexieNumeral, "vingt", 0, 20), 0, 0};
    SArbre* deux = f.Noeud(&f.lexieNumeral, "deux", 1, 2);
    const typLien lien{&vingt, deux, 14, 0};
    for (auto _ : state) VerifieTraitDUnionNumeral(&lien, deux, deux->DonneNoyau());
    state.counters["ns_objectif"] = 1000;
    state.counters["messages_par_appel"] = static_cast<double>(static_cast<MotBanc*>(deux->DonneNoyau())->signales) /
                                           static_cast<double>(state.iterations());
}
BENCHMARK(BM_VerifieTraitDUnionNumeral);

}  // namespace

BENCHMARK_MAIN();
