#include "engine/rules/PredicatsValidation.h"

#include "engine/parse/CheminParcours.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/rules/predicates/CoocsAttendues.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

bool DescendantSatisfait(SArbre* noeud, SArbre* n, uint16_t fonction, bool (*predicat)(SArbre*, SArbre*, uint16_t))
{
    if (noeud == nullptr) return false;
    if (predicat(noeud, n, fonction)) return true;
    SArbre* porteur = noeud->DonneNoeudDesFils();
    const typFils* e = porteur->DonneEntrees();
    for (int i = 0; i < porteur->DonneNbFils(); ++i)
        if (DescendantSatisfait(e[i].monFils, n, e[i].maFonction, predicat)) return true;
    return false;
}

// The categories of the personal pronouns that are only ever objects:
// 108 («me», «te», «se», the object «nous» and «vous»), 146 «en», 148
// «le», «la», «les», 149 «lui», «leur», 150 «y». The tonic pronouns (109:
// «lui», «eux», which may stand as subjects) are not among them.
bool EstCategoriePronomObjet(uint16_t c)
{
    return c == 108 || c == 146 || c == 148 || c == 149 || c == 150;
}

// The personal pronouns that stand as subjects: «je», «tu», «il», «elle»,
// «on», «nous», «vous», «ils», «elles».
constexpr uint16_t kCategoriePronomSujet = 113;

// The pronoun «que» (interrogative 114 or relative 126; «qu’» elided), not
// the conjunction (170), whose clause has a subject of its own.
bool EstPronomQue(const Mot* w)
{
    const uint16_t c = w->DonneCategorie();
    if (c != 114 && c != 126) return false;
    return w->EstForme("que") || w->EstForme("qu'") || w->EstForme("qu’");
}

}  // namespace

void AbaisseRacine(const typCadreNoeud* f, int pourcentage)
{
    AppliquePourcentagePoidsDernierNoeud(nullptr, f, pourcentage);
}

SArbre* DonneSujetDuCadre(SArbre* n, const typCadreNoeud* f)
{
    if (f == nullptr) return n != nullptr ? n->DonneFilsDeFonction(fonction::sujet) : nullptr;
    const CheminParcours chemin(f);
    return DonneSujetEffectif(chemin.DonneMaillon());
}

bool ExemptePonderationCooc(SArbre* n, const typCadreNoeud*)
{
    // An impersonal expression: its records weigh a subject that designates
    // someone and the complements of the personal verb («il y a trois
    // chats» is no «avoir» of a possessor), which its own reading leaves.
    return EstExpressionImpersonnelle(n, true);
}

bool LienTransparent(SArbre* n, uint16_t fonction)
{
    switch (fonction) {
        case 46:
        case 52:
        case 74:
        case 76:
        case 77:
        case 78:
        case 93:
        case 271: return true;
        case 45: {
            const Mot* w = n != nullptr ? n->DonneNoyau() : nullptr;
            return w != nullptr && (w->EstCategorie(51) || w->EstCategorie(208));
        }
        default: return false;
    }
}

bool CadreSatisfaitConditionsLexicales(const typCadreNoeud*)
{
    return true;
}

bool CadreSatisfaitConditionsLexicales2(const typCadreNoeud*)
{
    return true;
}

bool MotEstMarqueC(const Mot* mot)
{
    return mot != nullptr && (mot->DonneValeurDrapeau2() & 1) != 0;
}

uint8_t DonneCodeLecture(const Mot*)
{
    return 0;
}

bool NoyauEstPoint180Trait1233(SArbre* n)
{
    const Mot* w = n != nullptr ? n->DonneNoyau() : nullptr;
    return w != nullptr && w->EstCategorie(180) && w->ATrait(1233) && !MotEstMarqueC(w);
}

bool MotAIndicateur40(Mot* mot, void*)
{
    return mot != nullptr && mot->AIndicateurs(uint64_t{1} << 40);
}

bool EstPronomPersonnel148Ou149Ou108(SArbre* fils, uint16_t fonction)
{
    const Mot* w = fils != nullptr ? fils->DonneNoyau() : nullptr;
    if (w == nullptr) return false;
    return w->EstCategorie(148) || w->EstCategorie(149) || (w->EstCategorie(108) && fonction != 263);
}

bool NegationVerifiee(SArbre* n, bool pondere)
{
    if (n == nullptr || (n->DonneMarquesEtat() & (uint64_t{1} << 10)) == 0) return true;
    if (n->DonneFilsGaucheDeFonction(187) != nullptr) return true;
    if ((n->DonneMarques() & (uint64_t{1} << 8)) == 0) return false;
    PondereCandidat(50, pondere);
    return true;
}

bool FonctionEstParmi248_206_85_87(SArbre* n, uint16_t)
{
    return n != nullptr && n->DonneFilsParmi(248, 206, 85, 87) != nullptr;
}

bool EstSujetAdmis(SArbre* sujet, SArbre* verbe)
{
    if (sujet == nullptr || verbe == nullptr) return false;
    if (NoyauEstLexie200Masculin(sujet)) return true;
    // The subject's form: a personal pronoun of an object category is no
    // subject, whatever its verb.
    const Mot* w = sujet->DonneNoyau();
    if (w != nullptr && EstCategoriePronomObjet(w->DonneCategorie())) return false;
    // The pronoun «que», interrogative or relative, is an object or an
    // attribute, never a subject: «Que disent tes amis ?», «les clés que tu
    // cherchais». Its verb's subject is elsewhere, often after the verb.
    if (w != nullptr && EstPronomQue(w)) return false;
    // The verb's mood: a verb read only as an imperative takes no subject
    // (the imperative's own node, which the subject search gives for it,
    // is no subject child).
    return sujet == verbe || !verbe->EstVerbe() || verbe->DonneModes() != 8;
}

bool AccordPersonneSujetVerbe(SArbre*, SArbre* verbe, SArbre*, bool)
{
    return verbe != nullptr;
}

bool VerifieAccordPronom108(SArbre* dependant, SArbre* tete, SArbre* pronom)
{
    if (tete == nullptr) return false;
    // No subject (an imperative, an infinitive) or the verb's own node:
    // nothing to agree with.
    if (dependant == nullptr || pronom == nullptr || dependant == tete) return true;
    // The impersonal «il» designates nobody: «il me souvient de ce jour».
    if (NoyauEstLexie200Masculin(dependant)) return true;
    // Only a personal subject pronoun says its person for sure; a noun, a
    // relative or a coordination leaves it to the agreement checks.
    const Mot* w = dependant->DonneNoyau();
    if (w == nullptr || !w->EstCategorie(kCategoriePronomSujet)) return true;
    const uint16_t sujet = dependant->DonnePersonnes() & 7;
    const uint16_t reflechi = pronom->DonnePersonnes() & 7;
    return sujet == 0 || reflechi == 0 || (sujet & reflechi) != 0;
}

bool SujetEtComplementCompatibles(SArbre* sujet, SArbre* verbe, SArbre* complement)
{
    if (sujet == nullptr || verbe == nullptr || complement == nullptr || sujet == complement) return false;
    // The pronoun that takes the subject up: a third-person subject
    // pronoun after the verb.
    const Mot* w = complement->DonneNoyau();
    if (w == nullptr || !w->EstCategorie(kCategoriePronomSujet) || (complement->DonnePersonnes() & 4) == 0)
        return false;
    // The subject opens the sentence: after «peut-être», «sans doute»,
    // «aussi» the same order is no question.
    if (!sujet->EstEnDebutDePhrase()) return false;
    const uint16_t nombre = sujet->DonneNombre() & complement->DonneNombre();
    const uint16_t genre = sujet->DonneGenre() & complement->DonneGenre();
    return nombre != 0 && genre != 0;
}

bool GroupeNominalDetermine(const typCadreNoeud* f)
{
    SArbre* n = f != nullptr ? f->monNoeud : nullptr;
    if (n == nullptr) return false;
    if (n->ADeterminant()) return true;
    return n->DonneFilsGaucheDeFonction(fonction::determinant) != nullptr ||
           n->DonneFilsGaucheDeFonction(113) != nullptr || n->DonneFilsGaucheDeFonction(104) != nullptr;
}

bool LienFonction129Admis(const typCadreNoeud*, SArbre*, SArbre*, bool)
{
    return true;
}

bool MotPrecedentAdmis(Mot*)
{
    return false;
}

bool UnDescendantGaucheSatisfaitSelonFonction(SArbre* n, bool (*predicat)(SArbre*, SArbre*, uint16_t))
{
    if (n == nullptr || predicat == nullptr) return false;
    SArbre* porteur = n->DonneNoeudDesFils();
    const typFils* e = porteur->DonneEntrees();
    for (int i = 0; i < porteur->DonneNbFils(); ++i)
        if (e[i].A(typFils::kGauche) && DescendantSatisfait(e[i].monFils, n, e[i].maFonction, predicat)) return true;
    return false;
}
