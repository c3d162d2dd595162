#pragma once
// The services that the diagnostic builders call in the typography passes
// and sentence-level rules (the three tree walks and their node callbacks)
// and in the agreement rules and rule callbacks, declared once here so that
// every caller uses one name. The passes and the rules implement this record
// and install it once for the process; until then every service is neutral:
// a test answers false, a search none, a check or a correction does nothing,
// and no out-parameter is written, except the exclusion of usage remarks,
// which keeps the contexts it knows without the rules, and the few services
// that say below what they do until then. The gender and
// number of a node are its own until the rules install their computation.
//
// Nodes and links may be null: a neutral service answers as for any node.

#include <cstdint>

class Mot;
class SArbre;
class typContexte;
struct typLien;

class ServicesReglesPhrase {
public:
    virtual ~ServicesReglesPhrase() = default;

    // --- The tree walks and their node callbacks.

    // The node callback of the final walk (pass flag: the walk's own flag).
    virtual void VerifieNoeudParcoursFinal(SArbre* /*noeud*/, const typLien* /*lien*/, bool /*drapeauPasse*/) {}
    // The node callback of the first walk.
    virtual void VerifieNoeudPremierParcours(SArbre* /*noeud*/, const typLien* /*lien*/) {}
    // The node callback of the second walk.
    virtual void VerifieNoeudSecondParcours(SArbre* /*noeud*/, const typLien* /*lien*/) {}
    // The node's gender and number as the rules settle them; the tree is not
    // changed. Neutral: the node's own gender and number (nothing written for
    // a null node).
    virtual void DonneGenreNombreNoeud(SArbre* noeud, uint8_t& genre, uint8_t& nombre);
    // The missing «ne» of a verb, or the weight of the node lowered instead
    // (children of functions 245 and 24, or none).
    virtual void VerifieNeManquantOuPondere(const typLien* /*lien*/, SArbre* /*noeud*/, SArbre* /*fils245*/,
                                            SArbre* /*fils24*/, bool /*drapeau*/)
    {}
    // The reflexive and relative pronouns of the link's node (last: the call
    // near the end of the final walk's callback).
    virtual void VerifiePronomsRepresentants(const typLien* /*lien*/, bool /*drapeauParcours*/, bool /*dernier*/) {}

    // --- Agreement rules and rule callbacks.

    // The pleonasm remark on the other node (certainty 2 or 1). Until the
    // rules install theirs: for certainty 2 with (true, false), the remark
    // that the node's definition holds the other's meaning; nothing for the
    // other arguments.
    virtual void SignalePleonasme(SArbre* noeud, SArbre* autre, int certitude, bool drapeau1, bool drapeau2);
    virtual bool EstLigneDAdresse(SArbre* /*noeud*/, SArbre* /*fils197*/) { return false; }
    virtual bool EstNomSemantique1511AvecEpithete(SArbre* /*noeud*/, SArbre* /*second*/) { return false; }
    // The shared test NoyauEstLexie794SuiviDe68Ou1968 (PredicatsPartagesRegles.h):
    // known lexeme 794 with a right child of function 41 of node category 71
    // right after it, worth 68 or 1968.
    virtual bool EstAnNeufCentSoixanteHuit(SArbre* noeud);
    // The node stands as a complete statement (the punctuation rules ask
    // it). Until the rules install theirs: not a comma, from the start of
    // the sentence to its end.
    virtual bool EstEnonceComplet(SArbre* noeud);
    virtual bool LienDeJoursAvecDeterminantSingulier(const typLien* /*lien*/) { return false; }
    // The number rule of the link's node (traits 319, 1203, 1351).
    virtual void AppliqueRegleNombreLien(const typLien* /*lien*/, SArbre* /*noeud*/, bool /*drapeau*/) {}
    // The number rule of the complement that the value (2274 or 2291) selects.
    virtual void VerifieNombreComplementSelonValeur(SArbre* /*gouverneur*/, SArbre* /*noeud*/, uint16_t /*valeur*/,
                                                    int32_t /*categorie*/)
    {}
    // The detection raised on the leftmost and/or rightmost word of the node
    // when that word is a comma (until the rules install theirs too).
    virtual void SignaleSurVirgulesExtremes(SArbre* noeud, bool gauche, bool droite, uint16_t type, uint8_t gravite,
                                            uint16_t numero, typContexte* contexte, int32_t categorie, uint8_t extra);
    // A's gender (number) settled against B's; the flag is set when A's was
    // changed.
    virtual void AccordeGenreDesNoeuds(SArbre* /*a*/, SArbre* /*b*/, bool /*drapeau*/, bool& /*change*/) {}
    virtual void AccordeNombreDesNoeuds(SArbre* /*a*/, SArbre* /*b*/, bool /*drapeau*/, bool& /*change*/) {}
    // The gender of the node's left child of function 173 against the governor.
    virtual void AccordeGenreDuFils173(SArbre* /*noeud*/, SArbre* /*gouverneur*/) {}
    // True with the complement of function 53 that names a person (written
    // to `complement` only then), the rules' FilsDroit53ASemantique1645: the right
    // child of function 53 right after the head word (or after a child of
    // function 24 or 59) whose head word has semantic trait 1645 in a sense
    // but not 1511 nor 1677, none of the traits 192, 168, 171 and 196, the
    // verb having no subject or one with semantic trait 1645 in a sense.
    virtual bool EstComplementDePersonne53(const typLien* lien, SArbre*& complement);
    virtual bool LienConcerneNumeroDAdresse(const typLien* /*lien*/) { return false; }
    virtual bool NoyauATrait1172Ou1173Ou1174(SArbre* /*noeud*/) { return false; }
    // The noun that an adjective of lexeme 714 qualifies admits it; false
    // suppresses the anglicism of meaning.
    virtual bool EstQualifieAdmis(SArbre* /*noeud*/) { return false; }
    // The contexts where a usage remark is not raised. Neutral: a
    // subordinating conjunction (word category 174) under function 1, and
    // the children of functions 193, 194 and 156 (null link or node: none).
    virtual bool EstLienExclu(const typLien* lien, uint16_t codeRemarque);
    // The neighbours' exclusion of a sense-bound remark. Neutral: none.
    virtual bool EstLienExcluSelonVoisins(const typLien* /*lien*/, uint16_t /*codeRemarque*/, uint8_t /*octet*/)
    {
        return false;
    }
    // The flag is set only when the determiner is plural and the other node a
    // coordination of kind 4.
    virtual bool DeterminantCardinalPluriel(SArbre* /*determinant*/, SArbre* /*noeud197*/, bool& /*drapeau*/)
    {
        return false;
    }
    virtual void VerifieComplementPluriel2275(SArbre* /*nom*/, SArbre* /*complement*/) {}
    // The flags are set only when the node was changed.
    virtual void RendsPlurielSiVariable(SArbre* /*noeud*/, bool& /*change*/) {}
    virtual void RendsSingulierMasculin(SArbre* /*noeud*/, bool& /*genreChange*/, bool& /*nombreChange*/) {}
    virtual void VerifieInvariableSelonSens(SArbre* /*noeud*/, uint16_t /*fonction*/) {}
    virtual bool ContextePermetPluriel(const typLien* /*lien*/) { return false; }
    virtual bool LiaisonSujetPossible(SArbre* /*noeud*/) { return false; }
    // A comma is missing after (before) the node.
    virtual bool VirguleManquanteApres(SArbre* /*noeud*/) { return false; }
    virtual bool VirguleManquanteAvant(SArbre* /*noeud*/) { return false; }
    // The required commas before and/or after the node (text code: the
    // comma message's).
    virtual void SignaleVirgulesRequises(SArbre* /*noeud*/, bool /*avant*/, bool /*apres*/, uint16_t /*numero*/,
                                         int32_t /*categorie*/, uint8_t /*codeTexte*/, uint8_t /*gravite*/)
    {}
    // The clause's verb required in the conditional. Until the rules install
    // theirs: when asked to correct a verb not in the conditional, the
    // conditional imposed and its error raised; nothing otherwise.
    virtual void VerifieVerbeAuConditionnel(SArbre* proposition, bool corrige);
    virtual bool SansMarqueQuestion(SArbre* /*noeud*/) { return false; }
    // The node of the first link above a chain of functions 14 and 179 (none
    // unless the link's function is one of them and its parent link's is not
    // 186): the shared DonneAncetreHorsLiensNumeraux (PredicatsPartagesRegles.h).
    virtual SArbre* DonneNoeudHorsCoordination(const void* ignore, const typLien* lien);
    // The number of a determiner and its noun settled together; `laisse`
    // is set when the determiner's number was settled (the disagreement
    // left to the caller to explain), `nomRegle` when the noun's was; the
    // byte is not written.
    virtual void AccordeNombreDeterminantNom(SArbre* /*nom*/, SArbre* /*determinant*/, bool& /*laisse*/,
                                             uint8_t& /*octet*/, bool& /*nomRegle*/)
    {}
    virtual bool EstLexie685AvecPluriel(SArbre* /*noeud*/) { return false; }
    virtual bool EstNomTrait1108AvecComplement36(SArbre* /*noeud*/) { return false; }
    virtual bool EstAdjectifAvecComplement82Ou84(SArbre* /*noeud*/) { return false; }
    virtual bool EstLieAFonction189(SArbre* /*noeud*/, SArbre* /*parent*/) { return false; }
    // The confusion of the node's head word with another word: the other
    // word proposed in its place and the «Ne pas confondre» remark raised on
    // the node (type, number and category by the confusion code: 81-93,
    // 94-104, the others). Until the rules install theirs too.
    virtual void VerifieConfusionAvecAutreMot(SArbre* noeud, uint16_t code, Mot* autre, bool detail,
                                              const char* nomForme, bool compact);
};

// Installs the passes' and rules' record (null: back to the neutral one).
// Installing is atomic; the record must outlive every caller.
void InstalleServicesReglesPhrase(ServicesReglesPhrase* services);
// The installed record, or the neutral one; never null.
ServicesReglesPhrase& DonneServicesReglesPhrase();
