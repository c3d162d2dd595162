#include "engine/predicates/SignesApparies.h"

#include <algorithm>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/predicates/mots/MarquesLectures.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"

// The operations of the word under their names here: Mot::DonneTexte is
// DonneTexteMot (the sentence's bytes over the reading's tokens),
// Mot::CommenceLaPhrase is a start at token 0; Analex::InsereRemplacement is
// Analex::AjouteLectureDerivee and Analex::ElimineLecture is
// Analex::EcarteLecture.

namespace {

constexpr uint16_t kTypeTypographie = 26;
constexpr uint8_t kGraviteSignalee = 0;
constexpr uint8_t kGraviteCorrigee = 2;
constexpr uint16_t kIndicateur = 1;
constexpr uint8_t kRaisonCorrection = 6;
constexpr int kCodeRemplace = 1;

constexpr uint16_t kGuillemetSansJumeau = 391;
constexpr uint16_t kFormeGuillemet = 392;
constexpr uint16_t kParentheseDeuxiemeRang = 390;
constexpr int32_t kCategorieGuillemet = 611;
constexpr int32_t kCategorieCrochet = 615;
constexpr int32_t kCategorieSansJumeau = 618;

constexpr uint16_t kTraitOuvrant = 1243;
constexpr uint16_t kTraitGuillemetInitial = 1334;

// The bytes of the signs (Mac Roman).
constexpr unsigned char kDroitDouble = 34;
constexpr unsigned char kDroitSimple = 39;
constexpr unsigned char kFrancaisOuvrant = 199;
constexpr unsigned char kFrancaisFermant = 200;
constexpr unsigned char kAnglaisOuvrant = 210;
constexpr unsigned char kAnglaisFermant = 211;
constexpr unsigned char kSimpleOuvrant = 212;
constexpr unsigned char kSimpleFermant = 213;

// The fixed words of the signs that the checks put in place.
constexpr int kMotDroitDouble = 80;
constexpr int kMotSimpleOuvrant = 81;
constexpr int kMotSimpleFermant = 82;
constexpr int kMotAnglaisOuvrant = 83;
constexpr int kMotAnglaisFermant = 84;
constexpr int kMotFrancaisOuvrant = 85;
constexpr int kMotFrancaisFermant = 86;
constexpr int kMotCrochetOuvrant = 87;
constexpr int kMotCrochetFermant = 88;

// The settings of the sentence (read at each use).
const _Reglages& Reglages(const Analex& analex)
{
    const _Reglages* r = analex.DonneReglages();
    return r != nullptr ? *r : DonneReglagesPredicats();
}

// The pairing of a token, as the segmentation of the sentence left it:
// nesting rank (0: no paired sign), where the twin is, the direction found
// without a twin, and the twin's token.
struct Appariement {
    int rang = 0;
    int jumeau = JetonPhrase::kNonApparie;
    int role = JetonPhrase::kRoleNeutre;
    int partenaire = 0;
};

Appariement AppariementDe(const Analex& analex, int32_t position)
{
    Appariement a;
    const CellulePhrase* cellule = analex.DonneCellule();
    if (cellule == nullptr || cellule->mesJetons == nullptr || position < 0 || position >= cellule->monNbJetons)
        return a;
    const JetonPhrase& j = cellule->mesJetons[position];
    a.rang = j.DonneImbrication();
    a.jumeau = j.DonneEtatPaire();
    a.role = j.DonneRole();
    a.partenaire = j.DonnePartenaire();
    return a;
}

bool EstOctetGuillemet(unsigned char c)
{
    return c == kDroitDouble || c == kDroitSimple || (c >= kFrancaisOuvrant && c <= kFrancaisFermant) ||
           (c >= kAnglaisOuvrant && c <= kSimpleFermant);
}

bool EstOctetParenthese(unsigned char c)
{
    return c == '(';
}

// Whether a sign of the family opens before the position in this sentence
// and closes after it. The rank counts every mark left open before the sign
// in the whole text, one that a stray closing mark paragraphs later pairs
// too: a second rank that the sentence itself does not show is not trusted.
bool EnglobeDansLaPhrase(const Analex& analex, int32_t position, bool (*famille)(unsigned char))
{
    const CellulePhrase* cellule = analex.DonneCellule();
    if (cellule == nullptr || cellule->mesJetons == nullptr || cellule->monTexte == nullptr) return false;
    for (int32_t i = std::min<int32_t>(position, cellule->monNbJetons) - 1; i >= 0; --i) {
        const JetonPhrase& j = cellule->mesJetons[i];
        if (j.DonneImbrication() == 0 || j.debut < 0 || j.debut >= cellule->maLongueur) continue;
        if (!famille(static_cast<unsigned char>(cellule->monTexte[j.debut]))) continue;
        if (j.DonneEtatPaire() == JetonPhrase::kPartenaireApres) return true;
        if (j.DonneEtatPaire() == JetonPhrase::kPartenaireIci && j.DonnePartenaire() > position) return true;
    }
    return false;
}

unsigned char PremierOctet(const Mot* mot)
{
    int32_t longueur = 0;
    const char* texte = DonneTexteMot(mot, &longueur);
    return texte != nullptr && longueur > 0 ? static_cast<unsigned char>(texte[0]) : 0;
}

bool PorteDetection(const Mot* mot, uint16_t numero)
{
    const Liste* l = mot->DonneListe(0);
    for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
        if (static_cast<const typDetection*>(c->donnee)->monNoDetection == numero) return true;
    return false;
}

// Puts fixed word n, with the sign's direction, in the place of the sign and
// files the detection on the reading that stands there. When the list
// already held that reading the sign itself (a reading equal to the
// correction) keeps the detection and stays. A fixed word that cannot be
// made, or a reading that the list refuses, leaves the sign as it was.
void Remplace(Analex& analex, Mot* signe, int n, bool ouvrant, uint16_t numero, int32_t categorieDetection,
              typContexte& contexte)
{
    Mot* corrige = analex.DonneMotEternel(n, nullptr);
    if (corrige == nullptr) return;
    corrige->MetsOuvrant(ouvrant);
    Mot* tenant = analex.AjouteLectureDerivee(signe, corrige, corrige->DonneCategorie(), kRaisonCorrection);
    if (tenant == nullptr) return;
    tenant->MetsOuvrant(ouvrant);
    // A reading that stands for the correction since an earlier walk of the
    // position keeps its one detection.
    if (!PorteDetection(tenant, numero))
        tenant->SignaleDetectionListe0(kTypeTypographie, kGraviteCorrigee, numero, &contexte, categorieDetection,
                                       kIndicateur, 0);
    if (tenant != signe) analex.EcarteLecture(signe, kCodeRemplace);
}

// Whether a quote opens: a straight quote by its pairing, the single curly
// quotes by their shape, the others by their lexeme; `indetermine` is set
// for a straight quote that the pairing could not orient.
bool GuillemetOuvre(const Mot* mot, unsigned char c, int32_t position, const Appariement& a, bool& indetermine)
{
    indetermine = false;
    switch (c) {
        case kDroitDouble:
        case kDroitSimple:
            switch (a.jumeau) {
                case JetonPhrase::kPartenaireAvant: return false;
                case JetonPhrase::kPartenaireApres: return true;
                case JetonPhrase::kPartenaireIci: return position < a.partenaire;
                default: indetermine = a.role == JetonPhrase::kRoleNeutre; return a.role == JetonPhrase::kRoleOuvrant;
            }
        case kSimpleOuvrant: return true;
        case kSimpleFermant: return false;
        default: return mot->ATrait(kTraitOuvrant);
    }
}

// The form that the standard gives a quote of its rank: the byte it must
// have, the fixed word that replaces it and the message.
struct FormeNormale {
    unsigned char ouvrant;
    unsigned char fermant;
    int motOuvrant;
    int motFermant;
    const char* message;
};

const FormeNormale& FormeDeRang(int rang)
{
    static const FormeNormale kFormes[3] = {
        {kFrancaisOuvrant, kFrancaisFermant, kMotFrancaisOuvrant, kMotFrancaisFermant,
         "Un guillemet de premier rang doit être un guillemet français."_mr},
        {kAnglaisOuvrant, kAnglaisFermant, kMotAnglaisOuvrant, kMotAnglaisFermant,
         "Un guillemet de deuxième rang doit être un guillemet anglais double. Si ce n’est pas un guillemet de "
         "deuxième rang, assurez-vous que tous les guillemets ouvrants qui précèdent sont refermés."_mr},
        {kSimpleOuvrant, kSimpleFermant, kMotSimpleOuvrant, kMotSimpleFermant,
         "Un guillemet de troisième rang doit être un guillemet anglais simple. Si ce n’est pas un guillemet de "
         "troisième rang, assurez-vous que tous les guillemets ouvrants qui précèdent sont refermés."_mr},
    };
    return kFormes[rang <= 1 ? 0 : rang == 2 ? 1 : 2];
}

// Without the standard: whether the settings accept the family of the quote,
// the word that names the family, and the fixed word of the first family
// they accept. False when the byte is of no family.
bool FamilleRefusee(const _Guillemets& g, unsigned char c, bool ouvrant, const char** famille, int* n)
{
    bool tolere = false;
    switch (c) {
        case kDroitDouble:
        case kDroitSimple:
            tolere = g.tolererGuillemetsDroits != 0;
            *famille = "droits.";
            break;
        case kFrancaisOuvrant:
        case kFrancaisFermant:
            tolere = g.tolererGuillemetsFrancais != 0;
            *famille = "français."_mr;
            break;
        case kAnglaisOuvrant:
        case kAnglaisFermant:
            tolere = g.tolererGuillemetsAnglais != 0;
            *famille = "anglais doubles.";
            break;
        case kSimpleOuvrant:
        case kSimpleFermant:
            tolere = g.tolererGuillemetsAnglaisSimples != 0;
            *famille = "anglais simples.";
            break;
        default: return false;
    }
    if (tolere) return false;
    if (g.tolererGuillemetsFrancais != 0)
        *n = ouvrant ? kMotFrancaisOuvrant : kMotFrancaisFermant;
    else if (g.tolererGuillemetsAnglais != 0)
        *n = ouvrant ? kMotAnglaisOuvrant : kMotAnglaisFermant;
    else if (g.tolererGuillemetsAnglaisSimples != 0)
        *n = ouvrant ? kMotSimpleOuvrant : kMotSimpleFermant;
    else
        *n = kMotDroitDouble;
    return true;
}

// The message of an unpaired parenthesis, tag, bracket or brace, by its
// first byte, and its detection number; null for another byte.
const char* MessageSansJumeau(unsigned char c, uint16_t* numero)
{
    switch (c) {
        case '(': *numero = 388; return "La parenthèse ouvrante ne semble pas être refermée."_mr;
        case ')': *numero = 388; return "La parenthèse fermante ne semble pas avoir été ouverte."_mr;
        case '<': *numero = 386; return "La balise ouvrante ne semble pas être refermée."_mr;
        case '>': *numero = 386; return "La balise fermante ne semble pas avoir été ouverte."_mr;
        case '[': *numero = 387; return "Le crochet ouvrant ne semble pas être refermé."_mr;
        case ']': *numero = 387; return "Le crochet fermant ne semble pas avoir été ouvert."_mr;
        case '{': *numero = 385; return "L’accolade ouvrante ne semble pas être refermée."_mr;
        case '}': *numero = 385; return "L’accolade fermante ne semble pas avoir été ouverte."_mr;
        default: return nullptr;
    }
}

}  // namespace

void VerifieGuillemet(Analex& analex, int32_t position, Mot* mot)
{
    if (mot == nullptr) return;
    // A closing quote at the very start that the lexeme marks stays as it is.
    if (mot->ATrait(kTraitGuillemetInitial) && !mot->EstOuvrant() && mot->DonneDebut() == 0) return;
    const Appariement a = AppariementDe(analex, position);
    const unsigned char c = PremierOctet(mot);
    bool indetermine = false;
    const bool ouvrant = GuillemetOuvre(mot, c, position, a, indetermine);
    mot->MetsOuvrant(ouvrant);

    if (Reglages(analex).guillemets.alerterGuillemets == 0 || a.rang == 0 || indetermine) return;
    if (a.jumeau == JetonPhrase::kNonApparie && Reglages(analex).guillemets.alerterGuillemetsMalJumeles != 0) {
        typContexte contexte;
        contexte.AjouteTexte(ouvrant ? "Ce guillemet ouvrant ne semble pas avoir de jumeau fermant."
                                     : "Ce guillemet fermant ne semble pas avoir de jumeau ouvrant.");
        mot->SignaleDetectionListe0(kTypeTypographie, kGraviteSignalee, kGuillemetSansJumeau, &contexte,
                                    kCategorieGuillemet, kIndicateur, 0);
    }

    typContexte contexte;
    int n = 0;
    const _Guillemets& g = Reglages(analex).guillemets;
    if (g.appliquerNorme != 0) {
        const FormeNormale& forme = FormeDeRang(a.rang);
        if (c == (ouvrant ? forme.ouvrant : forme.fermant)) return;
        if (a.rang >= 2 && !EnglobeDansLaPhrase(analex, position, &EstOctetGuillemet)) return;
        n = ouvrant ? forme.motOuvrant : forme.motFermant;
        contexte.AjouteTexte(forme.message);
    } else {
        const char* famille = nullptr;
        if (!FamilleRefusee(g, c, ouvrant, &famille, &n)) return;
        contexte.AjouteTexte("Selon vos réglages, vous ne devez pas utiliser de guillemets "_mr);
        contexte.AjouteTexte(famille);
    }
    Remplace(analex, mot, n, ouvrant, kFormeGuillemet, kCategorieGuillemet, contexte);
}

void VerifieSigneDeGroupement(Analex& analex, int32_t position, Mot* mot)
{
    if (mot == nullptr) return;
    mot->MetsOuvrant(mot->ATrait(kTraitOuvrant));
    const Appariement a = AppariementDe(analex, position);
    if (a.rang == 0) return;
    const unsigned char c = PremierOctet(mot);
    if (a.jumeau != JetonPhrase::kNonApparie) {
        // Paired: a parenthesis of the second rank becomes a bracket.
        if ((c != '(' && c != ')') || a.rang != 2 || !EnglobeDansLaPhrase(analex, position, &EstOctetParenthese))
            return;
        typContexte contexte;
        contexte.AjouteTexte(
            "Une parenthèse de deuxième rang doit être remplacée par un crochet. Si ce n’est pas une parenthèse de "
            "deuxième rang, vérifiez que toutes les parenthèses ouvrantes qui précèdent sont refermées."_mr);
        Remplace(analex, mot, c == '(' ? kMotCrochetOuvrant : kMotCrochetFermant, c == '(', kParentheseDeuxiemeRang,
                 kCategorieCrochet, contexte);
        return;
    }
    uint16_t numero = 0;
    const char* message = MessageSansJumeau(c, &numero);
    if (message == nullptr) return;
    typContexte contexte;
    contexte.AjouteTexte(message);
    mot->SignaleDetectionListe0(kTypeTypographie, kGraviteSignalee, numero, &contexte, kCategorieSansJumeau,
                                kIndicateur, 0);
}

void VerifieTiret(Analex& analex, int32_t position, Mot* mot, int8_t& sensPosition)
{
    if (mot == nullptr) return;
    if (sensPosition < 0) {
        const bool sens = DonneSensTiret(analex, position, analex.DonneSensTiretCourant());
        analex.MetsSensTiretCourant(sens);
        sensPosition = sens ? 1 : 0;
    }
    mot->MetsOuvrant(sensPosition != 0);
}
