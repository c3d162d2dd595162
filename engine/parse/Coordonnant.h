#pragma once
// The parse-tree node of a coordination ("le chat et le chien", "rouge,
// vert et bleu"): two or more conjuncts (function 2) joined by coordinators
// (function 3), with the dependants that the coordination carries as a whole
// (any other function) among its children.
//
// Rules were written for plain nodes, so a coordination answers most
// questions by focusing on one conjunct at a time: it takes that conjunct's
// head word, mark words and cooccurrence set, `DonneNoeudDesFils` answers
// with the conjunct (so every inherited child query reads the conjunct's
// children), the plain operation runs, the conjunct's marks and head word
// are written back, and the node is released. The per-conjunct values live
// in three flat arrays in the sentence pool; the cooccurrence array is shared
// with the coordination this one was built from until this one writes it.
//
// Every query writes the focus fields: a coordination is used by the one
// thread that owns its sentence, and a callback must not start another walk
// over the same coordination except through its focused path.

#include <cstdint>
#include <string>

#include "engine/parse/SArbre.h"

class Coordonnant : public SArbre {
public:
    // Coordinator kinds: one bit per coordinator category, 2048 for any
    // other category, 4096 for a coordination of mixed coordinators.
    static constexpr uint16_t kSorteVirgule = 1;
    static constexpr uint16_t kSorteAutre = 2048;
    static constexpr uint16_t kSorteMixte = 4096;
    static uint16_t SorteDeCoordonnant(const SArbre* coordonnant);
    // Functions of the conjunct and coordinator entries.
    static constexpr uint16_t kFonctionConjoint = 2;
    static constexpr uint16_t kFonctionCoordonnant = 3;

    // Conjunct X and coordinator C, in text order, with one conjunct slot.
    Coordonnant(SArbre* coordonne, SArbre* coordonnant, Tas* tas);
    // The coordination `source` with one more child under `fonction` (the
    // combining builder with the coordination as head), with room for
    // `nbCoordonnes` conjunct slots (N or N + 1). The source must hold fewer
    // than 255 entries (the builders check).
    Coordonnant(Coordonnant* source, SArbre* dependant, uint16_t fonction, uint8_t sorte, bool a, bool b, bool c,
                bool d, uint16_t nbCoordonnes, Tas* tas);
    // A copy with its own child, mark and cooccurrence arrays.
    Coordonnant(const Coordonnant& source, Tas* tas);
    ~Coordonnant() override;

    // The coordination made when a rule gives `coordonnant` function 3
    // under the plain node `tete` (its first conjunct).
    static Coordonnant* Construit(SArbre* tete, SArbre* coordonnant, const RegleBinaire* regle, Tas* tas);

    // ---- Builders ----
    SArbre* AttacheSelonRegle(SArbre* dependant, const RegleBinaire* regle, Tas* tas, uint8_t octet) override;
    SArbre* AttacheSansEtendre(SArbre* dependant, uint16_t fonction, Tas* tas) override;
    // Per conjunct for a dependant of the whole (the node and the head
    // coordination focused in step); with `octet` set, conjunct i first gets
    // back the candidate snapshot i that its rule check left.
    void ComposeMarques(SArbre* tete, SArbre* dependant, uint16_t fonction, uint64_t marquesRequises,
                        uint64_t marquesAjoutees, Tas* tas, uint8_t octet) override;
    SArbre* Duplique(Tas* tas) override;
    // Null when a further conjunct's cooccurrence candidates would leave
    // some conjunct without any, or when the node holds 255 entries.
    SArbre* CombineSelonRegle(SArbre* dependant, const RegleBinaire* regle, Tas* tas, bool* reconnue, uint8_t sorte,
                              uint8_t octet) override;
    SArbre* AttacheAvecFonction(SArbre* dependant, uint16_t fonction, Tas* tas) override;
    SArbre* DupliqueEnFeuille(Tas* tas, bool sansLien) override;
    SArbre* DupliqueSurEtendue(Tas* tas, void* lien, SArbre* autre) override;
    // The cooccurrence check of a new conjunct: `resultat` (N + 1 places)
    // gets the conjuncts' sets then the new one's, narrowed to their common
    // kinds (copies in the pool where changed); false when a set is emptied.
    bool CompatibiliseCoocs(const SArbre* coordonne, Tas* tas, SCoocs** resultat);

    // While focused, the children read are the focused conjunct's.
    SArbre* DonneNoeudDesFils() override;

    // ---- Every conjunct under focus ----
    bool SatisfaitDansSousArbre(PredicatNoeud predicat) override;
    bool SatisfaitCodeDansSousArbre(PredicatCode predicat, uint16_t code) override;
    bool SatisfaitAvecDansSousArbre(PredicatAvec predicat, ValeurArbre valeur) override;
    bool SatisfaitAvecCodeDansSousArbre(PredicatAvecCode predicat, ValeurArbre valeur, uint16_t code) override;
    bool SatisfaitAvecBisDansSousArbre(PredicatAvec predicat, ValeurArbre valeur) override;
    bool Satisfait(PredicatNoeud predicat) override;
    bool SatisfaitCode(PredicatCode predicat, uint16_t code) override;
    bool SatisfaitAvec(PredicatAvec predicat, ValeurArbre valeur) override;
    bool SatisfaitAvecCode(PredicatAvecCode predicat, ValeurArbre valeur, uint16_t code) override;
    bool SatisfaitAvecBis(PredicatAvec predicat, ValeurArbre valeur) override;
    bool SatisfaitAvecCodeBis(PredicatAvecCode predicat, ValeurArbre valeur, uint16_t code) override;
    bool SatisfaitAvecCodeEtNombre(PredicatAvecCodeEtNombre predicat, ValeurArbre valeur, uint16_t code,
                                   int32_t nombre) override;
    void InitialiseCoocs() override;
    // Asks every conjunct's set; the coordination has no answer of its own
    // and always returns false.
    bool InterrogeCoocs(SArbre* autre, uint16_t code, ValeurArbre valeur) override;
    // The Impose operations answer the last conjunct's answer.
    uint16_t ImposeGenre(uint16_t genre) override;
    uint16_t ImposeGenreOctet(uint8_t genre) override;
    uint16_t ImposeNombre(uint16_t nombre) override;
    uint16_t ImposeNombreOctet(uint8_t nombre) override;
    uint64_t DonneMarquesTransmises() override;
    uint64_t DonneMarquesEtatTransmises() override;
    void AppelleRappelDependant(const typCadreNoeud* cadre, uint16_t fonction, RappelDependant rappel,
                                SArbre* gouverneur, uint8_t octet) override;
    // The walk's step for a shared child D of function f: with flag 0x0004
    // the callback sees every conjunct in turn as D's governor (the
    // coordination focused on it); otherwise D's own step runs once with the
    // coordination as governor.
    void AppelleRappelPartage(const typCadreNoeud* cadre, SArbre* dependant, uint16_t fonction, RappelDependant rappel,
                              uint8_t octet);
    void RestaureEtatArbre() override;
    void SauveEtatArbre(Tas* tas, bool accord) override;
    bool EvalueConditions(const LstCondCooc& liste, SArbre* autre, typLien* cellule, uint8_t* arret, int relation,
                          PoidsCond* poids) override;
    bool EvalueConditionsAvec(const LstCondCooc& liste, SArbre* autre, uint16_t code, typLien* cellule,
                              PoidsCond* poids) override;
    bool EvalueConditionCooc(const LstCondCooc& liste, SArbre* autre, typLien* cellule, PoidsCond* poids) override;
    bool UnFilsSatisfaitDansSousArbre(PredicatNoeud predicat) override;
    bool UnFilsSatisfaitCodeDansSousArbre(PredicatCode predicat) override;
    bool UnFilsSatisfaitAvecDansSousArbre(PredicatAvec predicat, ValeurArbre valeur) override;
    bool UnFilsSatisfaitAvecCodeDansSousArbre(PredicatAvecCode predicat, ValeurArbre valeur) override;
    bool UnFilsSatisfaitAvecBisDansSousArbre(PredicatAvec predicat, ValeurArbre valeur) override;
    bool AutresFilsSatisfont(PredicatAvecCode predicat, SArbre* exclu, ValeurArbre valeur) override;
    bool FilsGauchesOuNoyauSatisfont(uint16_t code) override;
    bool EtatConserveDansSousArbre(uint8_t* facteur) override;
    SArbre* ChercheDescendantDeFonction(uint16_t fonction) override;
    SArbre* DonneFilsSansEtendue() override;
    // The coordination's own record first, then in order each conjunct's
    // (focused: the conjunct and its children) and each shared child's,
    // with the coordination as parent.
    CadreRecherche* CreeCadreRecherche(Liste* liste, SArbre* parent, ValeurArbre donnee, void* enregistrement,
                                       uint16_t codeA, uint16_t codeB, Tas* tas) override;

    // ---- Features computed from the conjuncts ----
    uint16_t DonneGenre() override;
    bool EstCoordinationPartagee() override;
    bool EstVerbe() override;
    bool EstCompatibleAvecMarques(uint64_t marques) override;
    bool AMarqueEtatUnElement(uint64_t masque) override;
    bool AFilsDeFonction(uint16_t fonction, typFils* entree) override;
    bool AFilsDeFonctionNonReconnu(uint16_t fonction) override;
    SArbre* RelitNoyau(Analex* analex, Tas* tas) override;
    ValeurArbre Applique(FonctionApplique fonction, ValeurArbre a, ValeurArbre b, ValeurArbre c,
                         ValeurArbre d) override;
    bool EstCombinaisonValide(SArbre* tete, const RegleBinaire* regle, bool* secondaire) override;
    // The word counts without the current conjunct's head word twice.
    int NonAnalyseDansSousArbre() override;
    int NonAnalyseDansSousArbreBis() override;
    // "a, b et c" within the reading buffer's capacity (Mot::kTailleTamponTexte),
    // cut at a whole character.
    char* DonneFormeCanonique(char* tampon) override;

    // ---- Child searches: shared children first ----
    SArbre* DonneFilsDeFonctionCoordination(uint16_t fonction) override;
    SArbre* DonneFilsParmiV(int nombre, const int32_t* codes) override;
    SArbre* DonneFilsDroitDeFonctionCoordination(uint16_t fonction) override;
    SArbre* DonneFilsApresVerbe(uint16_t fonction) override;
    SArbre* DonneFilsDroitDeFonctionMarque(uint16_t fonction) override;
    SArbre* DonneFilsDroitDeFonctionEtMarques(uint16_t fonction, bool* marque, bool* sansEtendue, bool* cooc,
                                              bool* parCooccurrence) override;
    SArbre* DonneFilsApresVerbeEtMarques(uint16_t fonction, uint16_t* drapeaux) override;
    SArbre* DonneFilsDroitParCooccurrence() override;
    SArbre* DonneFilsGaucheDeFonctionCoordination(uint16_t fonction) override;
    SArbre* DonneFilsGaucheDeFonctionEtMarques(uint16_t fonction, bool* marque, bool* sansEtendue,
                                               bool* parCooccurrence) override;
    SArbre* DonneFilsGaucheDeFonctionEtDrapeaux(uint16_t fonction, bool* marque, bool* cooc) override;
    SArbre* DonneDernierFilsDroitSiFonction(uint16_t fonction) override;
    SArbre* DonneNoeudSuivantDe(SArbre* fils) override;
    SArbre* DonneNiemeFilsDeFonction(uint16_t fonction, int* compteur) override;
    SArbre* DonneFilsGaucheProcheDeFonction(uint16_t fonction) override;
    // Every shared child narrows the set in turn (null as soon as it is
    // empty), then the current conjunct's children.
    SCoocs* FiltreCoocsParFils(SCoocs* coocs, Tas* tas) override;
    // The chart is searched at the starts of the leading children, then at
    // the first conjunct's start (no head word in the record), then down
    // the right edge.
    SArbre* ChercheCombinaisonExistante(SArbre* autre, SArbre* dependant, uint32_t facteur, uint16_t x,
                                        uint16_t y) override;
    bool UnFilsSatisfait(PredicatNoeud predicat) override;
    bool UnFilsSatisfaitCode(PredicatCode predicat) override;
    bool UnFilsSatisfaitAvec(PredicatAvec predicat, ValeurArbre valeur) override;
    bool UnFilsSatisfaitAvecCode(PredicatAvecCode predicat, ValeurArbre valeur) override;
    bool UnFilsSatisfaitAvecBis(PredicatAvec predicat, ValeurArbre valeur) override;
    bool UnFilsSatisfaitAvecCodeBis(PredicatAvecCode predicat, ValeurArbre valeur) override;
    bool UnFilsDroitSatisfait(PredicatNoeud predicat) override;
    bool UnFilsDroitSatisfaitCode(PredicatCode predicat) override;
    bool UnFilsDroitSatisfaitAvecCode(PredicatAvecCode predicat, ValeurArbre valeur) override;
    bool UnFilsGaucheSatisfait(PredicatNoeud predicat) override;
    bool UnFilsGaucheSatisfaitCode(PredicatCode predicat) override;
    bool UnFilsGaucheSatisfaitAvecCode(PredicatAvecCode predicat, ValeurArbre valeur) override;
    bool UnFilsGaucheSatisfaitAvecCodeBis(PredicatAvecCode predicat, ValeurArbre valeur) override;
    bool UnFilsDroitSatisfaitDansSousArbre(PredicatNoeud predicat) override;
    bool UnFilsDroitSatisfaitCodeDansSousArbre(PredicatCode predicat) override;
    bool UnFilsDroitSatisfaitAvecDansSousArbre(PredicatAvec predicat, ValeurArbre valeur) override;
    bool UnFilsDroitSatisfaitAvecCodeDansSousArbre(PredicatAvecCode predicat, ValeurArbre valeur) override;
    bool UnFilsDroitSatisfaitAvecBisDansSousArbre(PredicatAvec predicat, ValeurArbre valeur) override;
    bool UnFilsDroitSatisfaitAvecTerDansSousArbre(PredicatAvec predicat, ValeurArbre valeur) override;
    bool UnFilsGaucheSatisfaitAvecDansSousArbre(PredicatAvec predicat, ValeurArbre valeur) override;
    bool UnFilsGaucheSatisfaitAvecBisDansSousArbre(PredicatAvec predicat, ValeurArbre valeur) override;
    SArbre* DonneFilsSatisfaisant(PredicatNoeud predicat) override;
    SArbre* DonneFilsSatisfaisantCode(PredicatCode predicat) override;
    SArbre* DonneFilsDroitSatisfaisant(PredicatNoeud predicat) override;
    SArbre* DonneFilsDroitSatisfaisantCode(PredicatCode predicat) override;
    SArbre* DonneFilsGaucheSatisfaisant(PredicatNoeud predicat) override;
    SArbre* DonneFilsGaucheSatisfaisantCode(PredicatCode predicat) override;
    SArbre* DonneFilsGaucheSatisfaisantAvecCode(PredicatAvecCode predicat, ValeurArbre valeur) override;
    bool FilsGauchesSatisfont(PredicatAvecCode predicat, ValeurArbre valeur) override;
    bool FilsDroitsSatisfont(ValeurArbre valeur, ValeurArbre donnee, bool drapeau, PredicatFilsFonction predicat,
                             PredicatAvec predicatSousArbre) override;
    SArbre* DonneNiemeFilsSatisfaisant(PredicatCode predicat, int* compteur) override;
    bool EstFilsMarque(const SArbre* fils) override;
    bool EstFilsDrapeau7(const SArbre* fils) override;
    bool CategoriesFilsDroitsParmiV(int nombre, const int32_t* codes) override;
    bool CategoriesFilsGauchesParmiV(int nombre, const int32_t* codes) override;
    bool CategoriesFilsGauchesVerbeParmiV(int nombre, const int32_t* codes) override;
    bool FonctionsFilsParmiV(bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules, int nombre,
                             const int32_t* codes) override;
    bool FonctionsFilsDroitsParmiV(bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules, int nombre,
                                   const int32_t* codes) override;
    bool FonctionsFilsGauchesParmiV(bool reinitialise, SArbre** fils, bool* marque, bool sauteVirgules, int nombre,
                                    const int32_t* codes) override;
    bool FilsGauchesAdmisSelon() override;
    bool FilsGauchesAdmisSelonBis() override;
    bool AdmetFilsGauchesSelon() override;
    bool FilsDroitsTousMarques() override;
    bool FilsDroitsTousAdmis() override;
    SArbre* DonnePremierNoeud() override;
    SArbre* DonnePremierNoeudSignificatif() override;
    SArbre* DonneDernierNoeud() override;
    SArbre* DonneDernierNoeudEtFonction(uint16_t* fonction) override;
    SArbre* DonneDernierNoeudSignificatif() override;
    void DonneFonctionGaucheExtreme(uint16_t* fonction) override;
    bool BordGaucheSatisfait(PredicatNoeud predicat) override;
    bool BordGaucheSatisfaitAvecNoeud(PredicatAvecNoeud predicat, SArbre* autre, bool sauteVirgules) override;
    bool BordGaucheSatisfaitAvecNoeudEtCode(PredicatAvecNoeudEtCode predicat, SArbre* autre, uint8_t octet,
                                            bool sauteVirgules) override;
    bool BordGaucheSatisfaitCode(PredicatCode predicat) override;
    bool BordDroitSatisfait(PredicatNoeud predicat) override;
    bool BordDroitSatisfaitAvec(PredicatAvec predicat, ValeurArbre valeur) override;
    bool BordDroitSatisfaitAvecNoeudEtCode(PredicatAvecNoeudEtCode predicat, SArbre* autre, uint8_t octet,
                                           bool sauteVirgules) override;
    bool BordDroitSatisfaitCode(PredicatCode predicat) override;
    bool BordDroitNonMarqueSatisfaitAvec(PredicatAvec predicat, ValeurArbre valeur) override;
    SArbre* ChercheBordDroitSatisfaisant(PredicatNoeud predicat, bool sauteVirgules) override;
    SArbre* DonneDernierDescendantDroit(bool sauteVirgules) override;

    // ---- Walks through the conjuncts: each conjunct is focused in turn and
    // the plain walk runs on the coordination, written back after it; the
    // other children (marked ones skipped) get the walk themselves; the
    // focus is released at the end. Predicate walks stop at the first false.
    void ParcourtDependantsDeFonction(const typCadreNoeud* cadre, uint16_t fonction, RappelDependant rappel,
                                      uint8_t octet) override;
    void ParcourtLiensDeFonction(const typCadreNoeud* cadre, uint16_t fonction, RappelDependant rappel,
                                 uint8_t octet) override;
    // Every child from the last to the first.
    void ParcourtMotsDeDroiteAGauche(const typCadreNoeud* cadre, ValeurArbre donnee) override;
    void AppliqueAuxMotsGauches(const typCadreNoeud* cadre, FonctionMot fonction, ValeurArbre valeur,
                                ValeurArbre donnee) override;
    bool TousNoeudsSatisfontMethode(const typCadreNoeud* cadre, MethodeCadre methode) override;
    bool TousNoeudsSatisfontMethodeOctet(const typCadreNoeud* cadre, uint8_t octet, MethodeCadreOctet methode) override;
    bool TousNoeudsSatisfontMethodeValeur(const typCadreNoeud* cadre, uint64_t valeur,
                                          MethodeCadreValeur methode) override;
    void AppliqueMethodeATousNoeuds(const typCadreNoeud* cadre, uint8_t octet, OperationCadre methode) override;
    void AppliqueMethodeATousNoeudsAvec(const typCadreNoeud* cadre, uint8_t octet, OperationCadreAvec methode,
                                        ValeurArbre donnee) override;
    // The collection step once on the coordination, then the walk.
    void RecenseAnaphores(const typCadreNoeud* cadre, Liste* liste, void* enregistrement) override;

    // ---- Searches: the focus found on entry is put back on every exit
    // (also when an exception passes through). ----
    bool SatisfaitAvecTerDansSousArbre(PredicatAvec predicat, ValeurArbre valeur) override;
    bool UnFilsSatisfaitAvecTerDansSousArbre(PredicatAvec predicat, ValeurArbre valeur) override;
    // True only when every conjunct satisfies the predicate.
    bool NoeudSatisfait(PredicatNoeud predicat) override;
    bool NoeudSatisfaitAvec(PredicatAvec predicat, ValeurArbre valeur) override;
    uint8_t NoeudApplique(FonctionNoeudApplique fonction, uint8_t octet, ValeurArbre a, ValeurArbre b,
                          ValeurArbre c) override;
    bool CorrespondACombinaison(const void* enregistrement) override;
    bool NoyauAdmisParCombinaisons() override;
    bool VerifieCombinaisonAnalysee(const void* enregistrement) override;
    // Unfocused: the conjuncts in text order when the dependant precedes the
    // other node, else from the last; with several conjuncts the first one
    // tried does not count; a counted success holds (all are tried when the
    // result asks for verification). With none, false in text order, else
    // the plain check of the coordination. The focus is left as found.
    bool ValideCombinaison(ValeurArbre valeur) override;
    // The unmarked children whose span covers the record's first word are
    // searched, a conjunct under focus.
    bool CorrespondAEntree(const void* enregistrement) override;
    // The leading (trailing) children, then the first (last) conjunct's own.
    void AppliqueAuxFilsGauches(int32_t* position, uint16_t code, uint8_t drapeau, ValeurArbre donnee,
                                ValeurArbre valeur) override;
    void AppliqueAuxFilsDroits(int32_t* position, uint16_t code, uint8_t drapeau, ValeurArbre donnee,
                               ValeurArbre valeur) override;
    void DecritFilsGauches(bdx::TamponMemoire* tampon, ValeurArbre valeurs, void* contexte) override;
    SArbre* ChercheDescendantDeFonctionB(uint16_t fonction) override;
    bool ChercheSurEtendue(PredicatNoeud predicat, int32_t a, int32_t b) override;
    ValeurArbre AppliqueAuCadreDe(SArbre* cible, const typCadreNoeud* cadre, FonctionCadre fonction,
                                  ValeurArbre valeur) override;
    void* ChercheCadreDe(SArbre* cible, const typCadreNoeud* cadre, FonctionCadreSeule fonction) override;
    // Every child but those attached by cooccurrence, a conjunct while it
    // has the focus.
    bool UnFilsSatisfaitSousFocus(PredicatNoeud predicat);
    // 1 when a conjunct is masculine, else 2 when one is feminine, else 3.
    uint16_t DonneGenreDesCoordonnes();
    bool FilsCorrespondentACombinaison(const void* enregistrement) override;
    bool AppliqueAuPremierFilsSatisfaisant(const typCadreNoeud* cadre, PredicatFilsFonction predicat,
                                           FonctionCadreFils fonction, ValeurArbre valeur) override;
    bool AppliqueAuxFilsSatisfaisants(const typCadreNoeud* cadre, PredicatFilsFonction predicat,
                                      FonctionCadreFils fonction, ValeurArbre valeur) override;
    // The n-th conjunct counted from 1 (null past the last); the conjunct
    // after the focused one (the first without focus).
    SArbre* DonneNiemeCoordonne(int n) const;
    SArbre* DonneCoordonneSuivant() const;

    // ---- Children and head positions: the children before the first
    // conjunct are the left ones, those after the last the right ones; the
    // head is the first conjunct for starts, the last for ends (the focused
    // one under focus). ----
    SArbre* DonnePremierElement() override;
    uint16_t DonneDebutNoyau() override;
    uint16_t DonneFinNoyau() override;
    SArbre* DonnePremierFilsGauche(bool* marque) override;
    SArbre* DonneDernierFilsDroit(bool* marque) override;
    SArbre* DonneDernierFilsDroitEtFonction(bool* marque, uint16_t* fonction) override;
    SArbre* DonneFilsGaucheDeRang(int rang) override;
    SArbre* DonneFilsDroitDeRang(int rang) override;
    SArbre* DonneFilsDeFonctionEtMarques(uint16_t fonction, bool* marque, bool* sansEtendue) override;
    SArbre* DonneFilsDeFonctionMarque(uint16_t fonction) override;
    bool EstFilsMarqueOuCooc(const SArbre* fils) override;
    SArbre* DonneIntroducteurCoordination() override;
    bool BordDroitSatisfaitAvecNoeud(PredicatAvecNoeud predicat, SArbre* autre, bool sauteVirgules) override;
    bool SansFilsDroit(bool virgules) override;
    bool SansFilsGauche(bool virgules) override;
    bool SansFilsSignificatif(bool virgules) override;
    bool ADependantHorsCoordonnes(bool virgules) const;
    bool ADependantHorsCoordonnesSansRestriction(bool virgules) const;
    SArbre* DonneFilsDeFonctionAvantCoordonnes(uint16_t fonction, bool* marque);
    int NonAnalyseDernierCoordonne();

    // ---- Agreement, kinds and head-word queries ----
    bool EstCoordinationDeSorte1() override { return maSorteCoordination == 1; }
    bool EstCoordinationDeSorte2() override { return maSorteCoordination == 2; }
    bool EstCoordinationDeSorte4() override { return maSorteCoordination == 4; }
    bool EstCoordinationDeSorte8() override { return maSorteCoordination == 8; }
    bool EstCoordinationDeSorte16() override { return maSorteCoordination == 16; }
    bool EstCoordinationDeSorte64() override { return maSorteCoordination == 64; }
    bool EstCoordinationDeSorte128() override { return maSorteCoordination == 128; }
    bool EstCoordinationDeSorte256() override { return maSorteCoordination == 256; }
    bool EstCoordinationDeSorte512() override { return maSorteCoordination == 512; }
    bool EstCoordinationDeSorte1024() override { return maSorteCoordination == 1024; }
    // A coordinator of category 167 is present.
    bool ADrapeauCoordination5() override { return (mesSortesCoordonnants & 32) != 0; }
    bool ADrapeauCoordination6() override { return A(kCoordonneRestreint); }
    bool EstPremierElement() override { return monIndiceCoordonne == 0; }
    bool EstDernierElement() override { return monIndiceCoordonne >= 0 && monIndiceCoordonne + 1 == monNbCoordonnes; }
    // Marks of the first conjunct (AMarqueAuDebut) and of the last (AMarque,
    // AMarqueEtat); the coordination has none of its own.
    bool AMarqueAuDebut(uint64_t masque) override;
    bool AMarqueCoordination(uint64_t masque) override;
    bool AMarqueEtatCoordination(uint64_t masque) override;
    bool AMarquePropre(uint64_t) override { return false; }
    uint16_t DonneModes() override;
    // Masculine as soon as one conjunct is (after a coordinator of category
    // 167 only the conjuncts after it count).
    uint8_t DonneGenreOctet(bool sansFocus = false) override;
    uint16_t DonneNombre() override;
    // Computed once and kept: asked again, the kept value is answered even
    // if the conjuncts changed in between.
    uint8_t DonneNombreOctet(bool sansFocus = false) override;
    // First person wins over second, second over third.
    uint16_t DonnePersonnes() override;
    uint16_t DonneGenreCourant() override { return DonneGenre(); }
    uint8_t DonneGenreFige() override { return DonneGenreOctet(true); }
    uint16_t DonneNombreCourant() override { return DonneNombre(); }
    uint8_t DonneNombreFige() override { return DonneNombreOctet(true); }
    uint16_t DonneDebutMotNoyau() override { return DonneDebut(); }
    uint16_t DonneFinMotNoyau() override { return DonneFin(); }
    uint16_t ImposeMode(uint16_t modes) override;
    uint16_t ImposePersonne(uint8_t personnes) override;
    uint16_t ImposeTemps(uint8_t temps) override;
    bool AdmetPersonne(uint8_t personne, uint8_t nombre) override;
    bool EstGenreVariable() override;
    bool EstNombreVariable() override;
    bool DonneObjetAssocie(void** objet) override;
    void MetsObjetAssocie(void* objet) override;
    // Head-word queries have no answer on a coordination, focused or not.
    bool ATraitSemantique(uint16_t) override { return false; }
    bool ATrait(uint16_t) override { return false; }
    uint16_t DonneCategorieLexie() override { return 0; }
    bool FormeCommenceParVoyelle() override { return false; }
    bool AElementAssocie() override { return false; }
    bool AIndicateursC(uint64_t) override { return false; }
    bool EstMotModifie() override { return false; }
    bool AEtatBit0() override { return false; }
    bool ADrapeauAnalyse5() override { return false; }
    bool AEtatBit1() override { return false; }
    bool AEtatBit2() override { return false; }
    bool ADrapeauAnalyse1() override { return false; }
    bool ADrapeauAnalyse2() override { return false; }
    bool AVariante64() override { return false; }
    bool AVariante4096() override { return false; }
    bool AMajusculeInitiale() override { return false; }
    bool AEtatBit4() override { return false; }
    bool AEtatInitialBit4() override { return false; }
    bool VerifieFinAssociee() override { return false; }
    uint16_t DonneGenreInitial() override { return 0; }
    bool AdmetNoyauSeul() override { return false; }
    uint16_t DonneModesCourants() override { return 0; }
    int32_t CompteDetections(bool) override { return 0; }
    uint16_t DonneNombreInitial() override { return 0; }
    int32_t DonneNoLexie() override { return 0; }
    uint16_t DonnePersonnesCourantes() override { return 0; }
    uint16_t DonneTempsCourants() override { return 0; }
    bool EstMemeNoeudQue(SArbre* autre) override;

    // ---- Rules, cooccurrences, detections and forms across conjuncts ----
    // The rule's condition is asked for each conjunct in turn (the
    // coordination focused on it), from the same candidate weight; the
    // lowest weight is kept; one refusal refuses. Conjunct and coordinator
    // rules ask the coordination once.
    bool AppelleCondition(const RegleBinaire* regle, SArbre* tete) override;
    // The same with this node as head; the candidate each conjunct left is
    // kept in snapshot i for the builders.
    bool VerifieConditionRegle(const RegleBinaire* regle, SArbre* autre) override;
    // Its walk over the conjuncts, for a rule of another function than the
    // conjunct's or the coordinating word's (those ask the node once).
    bool VerifieConditionRegleParConjoint(const RegleBinaire* regle, SArbre* autre);
    // The other node's set searched for every conjunct: null as soon as one
    // conjunct finds nothing; else the candidates ORed over the conjuncts
    // (lowest weight per candidate).
    SCoocs* ChercheCooccurrenceAvec(SArbre* autre, SCoocs* coocs, uint16_t sorte, uint16_t categorie, uint8_t octet,
                                    Tas* tas, uint8_t mode) override;
    // Null when one conjunct's new set comes out empty.
    SArbre* AttacheParCooccurrence(SArbre* dependant, uint16_t fonction, CoocDico* entree, uint64_t marques,
                                   uint64_t marquesEtat, bool reconnue, int sorte, const RegleBinaire* regle, Tas* tas,
                                   uint8_t sorteAttachement) override;
    // Null when a conjunct has no set, the dependant finds nothing in one,
    // or the sets narrowed to their common kinds leave one without any
    // candidate. With `mode` set, conjunct i first gets back snapshot i.
    SArbre* AttacheParCooccurrenceSelonRegle(SArbre* dependant, int sorte, const RegleBinaire* regle, Tas* tas,
                                             uint8_t sorteAttachement, uint8_t mode) override;
    // The rule's entry question asked for every conjunct (the coordination
    // focused on it, the candidate of the search's start put back each
    // time, each conjunct's candidate kept in its snapshot); null as soon as
    // one conjunct has no entry (or, coded, a set that does not await the
    // relation). The dependant is attached by the conjuncts' entries.
    SArbre* ChercheCooccurrenceDeFils(const RechercheCoocFils* recherche) override;
    SArbre* ChercheCooccurrenceDeFilsCode(const RechercheCoocFils* recherche, uint16_t code) override;
    // Asked under focus: the conjunct-set array is made this node's own and
    // the focused conjunct's slot takes the private set.
    void PrivatiseCoocs(Tas* tas) override;
    // Re-attachments must exist under every conjunct; the copies combine
    // them conjunct after conjunct.
    bool RechercheRattachements(SArbre* dependant, const RegleBinaire* regle, Tas* tas, Liste* liste) override;
    SArbre* ChercheCombinaisonExistanteDroite(SArbre* autre, SArbre* dependant, uint32_t facteur, uint16_t x,
                                              uint16_t y) override;
    // Unfocused: one detection on every conjunct's head word, each with its
    // own copy of the context (which is left empty, as a filed detection
    // leaves it).
    void SignaleDetection(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte, int32_t categorie,
                          uint16_t drapeaux, uint8_t extra) override;
    // The conjuncts' forms joined by ", " ("rouge, vert, bleu").
    std::string DonneFormeJointe();
    // The joined form in storage the caller never frees: the sentence pool
    // of the current analyser, else the calling thread's buffer (valid
    // until the thread's next call).
    const char* DonneForme() override;

    // ---- Conjuncts and shared children (no focus) ----
    SArbre* DonnePremierCoordonne() const;
    SArbre* DonneDernierCoordonne() const;
    SArbre* DonneAvantDernierCoordonne() const;
    SArbre* DonneCoordonnePrecedent() const;
    SArbre* DonneCoordonnantPrecedent() const;
    SArbre* DonneFilsDeFonctionPartage(uint16_t fonction);
    SArbre* DonneFilsGaucheDeFonctionPartage(uint16_t fonction);
    SArbre* DonneFilsGaucheCommun(uint16_t fonction);
    SArbre* DonneIntroducteurPartage() const;
    bool ADependantPartageAGauche(bool sansPause) const;
    bool ADependantPartageAGaucheOuRestreint(bool sansPause) const;
    bool ADependantPartageADroite(bool sansPause) const;
    bool UnCoordonneSatisfait(PredicatNoeud predicat) const;
    bool UnCoordonneSatisfaitOption(bool (*predicat)(SArbre*, bool), bool option) const;
    bool UnCoordonneSatisfaitAvec(PredicatAvecNoeud predicat, SArbre* autre) const;
    bool TousCoordonnesSatisfont(PredicatNoeud predicat) const;
    bool TousCoordonnesSatisfontAvec(PredicatAvecNoeud predicat, SArbre* autre) const;
    bool PremierCoordonneSatisfait(PredicatNoeud predicat);
    bool PremierCoordonneOuDescendantSatisfait(PredicatNoeud predicat);
    bool DernierCoordonneAMarques(uint64_t masque) const;

    // ---- State ----
    uint16_t DonneNbCoordonnes() const { return monNbCoordonnes; }
    uint16_t DonneSorteCoordination() const { return maSorteCoordination; }
    uint16_t DonneSortesCoordonnants() const { return mesSortesCoordonnants; }
    int16_t DonneIndiceCoordonne() const { return monIndiceCoordonne; }
    // (Named DonneConjointPresente elsewhere.)
    SArbre* DonneCoordonneCourant() const { return monCoordonneCourant; }
    // Slot values (0 or null outside 0..N-1).
    uint64_t DonneMarquesCoordonne(int i) const { return EstSlot(i) ? mesMarquesCoordonnes[i] : 0; }
    uint64_t DonneMarquesEtatCoordonne(int i) const { return EstSlot(i) ? mesMarquesEtatCoordonnes[i] : 0; }
    SCoocs* DonneCoocsCoordonne(int i) const
    {
        return EstSlot(i) && mesCoocsCoordonnes != nullptr ? mesCoocsCoordonnes[i] : nullptr;
    }
    bool ACoocsCoordonnes() const { return mesCoocsCoordonnes != nullptr; }
    bool PossedeCoocsCoordonnes() const { return A(kPossedeCoocs); }
    bool ADeterminantCommun() const { return A(kDeterminantCommun); }
    bool EstFormeComposeeCommune() const { return A(kComposeeCommune); }
    bool ACoordonneRestreint() const { return A(kCoordonneRestreint); }
    // The cached number (1 singular, 2 plural, 3 both); 0 when not cached.
    uint8_t DonneNombreCalcule() const
    {
        return A(kNombreCalcule) ? static_cast<uint8_t>((mesDrapeauxCoordination >> 4) & 3) : 0;
    }

    // The focus protocol: focus on conjunct i (write-back and release after
    // the operation run under it).
    void Focalise(int indice);
    void Reecrit();
    void Relache();

private:
    static constexpr uint16_t kDeterminantCommun = 1u << 0;
    static constexpr uint16_t kComposeeCommune = 1u << 1;
    static constexpr uint16_t kPossedeCoocs = 1u << 2;
    static constexpr uint16_t kNombreCalcule = 1u << 3;
    static constexpr uint16_t kCoordonneRestreint = 1u << 6;

    bool EstSlot(int i) const { return i >= 0 && i < monNbCoordonnes; }
    bool A(uint16_t drapeau) const { return (mesDrapeauxCoordination & drapeau) != 0; }
    void Mets(uint16_t drapeau, bool v)
    {
        mesDrapeauxCoordination =
            static_cast<uint16_t>(v ? (mesDrapeauxCoordination | drapeau) : (mesDrapeauxCoordination & ~drapeau));
    }
    bool EstFocalise() const { return monIndiceCoordonne != -1; }
    void AlloueCoordonnes(uint16_t nombre, Tas* tas);
    void MetsCoordonneCourant(SArbre* coordonne, int indice);
    void Focalise(int indice, SArbre* coordonne);
    // The i-th conjunct (null outside 0..N-1).
    SArbre* Coordonne(int indice) const;
    // Index of the first and last conjunct entries (monNbFils when none / -1).
    int PremiereEntreeCoordonne() const;
    int DerniereEntreeCoordonne() const;
    Coordonnant* Enveloppe(SArbre* dependant, uint16_t fonction, uint8_t sorte, uint16_t nbCoordonnes, Tas* tas,
                           bool parCooccurrence = false);
    // The attachment by cooccurrence with one dictionary entry per conjunct.
    SArbre* AttacheParCooccurrenceEntrees(SArbre* dependant, uint16_t fonction, CoocDico* const* entrees,
                                          uint64_t marques, uint64_t marquesEtat, bool reconnue, int sorte,
                                          const RegleBinaire* regle, Tas* tas, uint8_t sorteAttachement);
    SArbre* ChercheCoocFilsParConjoint(const RechercheCoocFils& recherche, uint16_t code, uint16_t fonction, int sorte);
    // The finishing step of the two cooccurrence attachments: the new node
    // owns a copy of the conjuncts' sets and goes on with the last one.
    void FinitAttacheParCooccurrence(Coordonnant* source, SArbre* dependant, uint16_t fonction, SCoocs** coocs,
                                     uint64_t marques, uint64_t marquesEtat, bool reconnue, int sorte,
                                     const RegleBinaire* regle, Tas* tas, uint8_t mode);

    // Focus on each conjunct in turn; `operation` runs on the focused node,
    // the node is written back after it; the first true answer ends the walk.
    // The node is released at the end.
    template <typename Operation>
    bool UnCoordonneFocalise(Operation operation);
    // Runs `operation` under the focus in place; should it throw, the conjunct
    // is written back and the focus released before the exception goes on,
    // so that the coordination never stays presenting a conjunct.
    template <typename Operation>
    decltype(auto) SousFocus(Operation& operation);
    template <typename Operation>
    void ChaqueCoordonneFocalise(Operation operation);
    // Every child in order: a conjunct is focused and `surCoordonne` runs;
    // another child (not skipped by `saute`) releases the focus and
    // `surAutre` (entry) runs; the walk ends at the first answer equal to
    // `arret`, which it returns; else !arret.
    template <typename Saute, typename SurCoordonne, typename SurAutre>
    bool MarcheMixte(Saute saute, SurCoordonne surCoordonne, SurAutre surAutre, bool arret);

    // The focus state found on entry of a search, put back by the destructor.
    class FocusSauve {
    public:
        explicit FocusSauve(Coordonnant* c);
        ~FocusSauve();
        FocusSauve(const FocusSauve&) = delete;
        FocusSauve& operator=(const FocusSauve&) = delete;

    private:
        Coordonnant* monNoeud;
        SArbre* monCourant;
        Mot* monNoyau;
        SCoocs* mesCoocs;
        uint64_t mesMarques;
        uint64_t mesMarquesEtat;
        uint32_t mesBits;
        int16_t monIndice;
    };
    // Each conjunct focused in turn, `operation` run and written back; the
    // first answer equal to `arret` ends the search (answered), else !arret.
    // The entry focus is put back.
    template <typename Operation>
    bool ChercheParCoordonne(Operation operation, bool arret);
    // The walk with write-back in reverse child order.
    template <typename SurCoordonne, typename SurAutre>
    void MarcheARebours(SurCoordonne surCoordonne, SurAutre surAutre);
    // The number computed from the determiner, the coordinators and the
    // conjuncts.
    uint8_t CalculeNombre();
    // The first conjunct that counts for agreement: the first one, or with a
    // coordinator of category 167, the first after the last such coordinator
    // (`sorte` gets the kinds of the coordinators after it, 1 when none).
    // Answers the number of conjuncts counted.
    int PremierCoordonneCompte(int* premier, uint16_t* sorte) const;
    bool EstEntreeTransparente(const typFils& e, bool virgules, uint16_t pause) const;

    uint64_t* mesMarquesCoordonnes = nullptr;
    uint64_t* mesMarquesEtatCoordonnes = nullptr;
    SCoocs** mesCoocsCoordonnes = nullptr;
    SArbre* monCoordonneCourant = nullptr;
    uint16_t maSorteCoordination = kSorteVirgule;
    int16_t monIndiceCoordonne = -1;
    uint16_t monNbCoordonnes = 0;
    uint16_t mesSortesCoordonnants = 0;
    uint16_t mesDrapeauxCoordination = 0;
};

// A coordination's search of a set under a kind that the set refuses at once
// walks to its first conjunct and stops there without asking the set, as
// the search would (Coordonnant::ChercheCooccurrenceAvec). On by default;
// off, the first conjunct asks the set (for the tests that compare the two).
void MetsRefusDEmbleeSansRecherche(bool actif);
// The searches answered so on the calling thread.
uint64_t DonneNbRefusDEmbleeSansRecherche();
