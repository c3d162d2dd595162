/*
 * Appends to a context the French wording of what a node does in its clause. DecrisFonctionNoeud
 * picks a builder by function code and hands it the link; the builder looks at the node, its
 * governor and the children around them, and names the relevant ones through Designe. Tests run in
 * order of priority: the first that holds fixes the wording, and the last branch is often a bare
 * phrase for when there is nothing to name. The context is the sole output, and a subject that is
 * not a child of the verb is sought along the parent links.
 */
#include "engine/diagnostics/ConstructeursDescriptionsPhrase.h"

#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/OutilsDescriptions.h"
#include "engine/diagnostics/PonctuationEtDates.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/CorrespondancesIntroducteurs.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations of the node under their names here: SArbre::DonneTempsVerbe
// is SArbre::DonneTemps, SArbre::EstCoordinationImplicite is
// SArbre::EstCoordinationDeSorte1. The tests under their names here:
// DonneSujetDuVerbe is DonneSujetEffectif (asked on a copy of the walk's
// path).

using namespace outils_descriptions;
using namespace outils_noeud;

namespace {

// The subject of the link's node, found along the path of the walk.
SArbre* SujetDuVerbe(const typLien* lien)
{
    // A null link yields no subject, which the attribute builders then word as an understood
    // agent.
    if (lien == nullptr) return nullptr;
    // Links chain upwards from the node, while the path is stacked from the root down, hence the
    // collection and the reversed pass. For a link L with parent P and root R, liens holds L, P, R
    // and the path receives R, P, L, so L's entry is stacked last.
    std::vector<const typLien*> liens;
    for (const typLien* l = lien; l != nullptr; l = l->monLienParent) liens.push_back(l);
    CheminParcours chemin;
    for (auto l = liens.rbegin(); l != liens.rend(); ++l)
        chemin.Empile((*l)->monNoeud, (*l)->maFonction, (*l)->mesDrapeaux);
    // The path is a local that ends with this call; the caller keeps just the node found.
    return DonneSujetEffectif(chemin.DonneMaillon());
}

// The node an epithet or an attribute qualifies: the search is not given
// yet, so none (the builders then take their text without it).
SArbre* NoeudQualifie(const typLien* /*lien*/)
{
    return nullptr;
}

// Whether an adverbial complement is one of time or of place: their tests
// are not given yet, so false (the qualifier then comes from the node
// category or the adverb's kind).
bool EstComplementDeTemps(SArbre* /*noeud*/)
{
    return false;
}
bool EstComplementDeLieu(SArbre* /*noeud*/, bool /*drapeau*/, int /*valeur*/)
{
    return false;
}

// Some right child of the node, scanned from the right end while the entries
// lie right of the head, passed-over entries skipped, passes the test.
bool UnFilsDroitSatisfaitAvecFonction(SArbre* x, bool (*test)(SArbre* fils, uint16_t fonction))
{
    if (x == nullptr) return false;
    SArbre* porteur = x->DonneNoeudDesFils();
    if (porteur == nullptr) return false;
    const typFils* f = porteur->DonneEntrees();
    // The first entry without kDroite ends the scan, so this relies on right children filling the
    // tail of the array. With entries left, right ignorable, right, index 2 is tested, index 1 is
    // skipped without stopping, and index 0 ends the loop.
    for (int i = porteur->DonneNbFils() - 1; i >= 0 && f[i].A(typFils::kDroite); --i) {
        if (f[i].A(typFils::kIgnorable) || f[i].monFils == nullptr) continue;
        // The function code comes from the child's own entry, since a test such as EstFilsDAgent
        // may decide on the code alone.
        if (test(f[i].monFils, f[i].maFonction)) return true;
    }
    return false;
}

}  // namespace

void DecrisCoordonnant(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    if (n == nullptr) return;
    // This comes before the position test, so such a word keeps its "énumération" text even at the
    // head of a sentence.
    if (EstCategorie(n, 163) || Categorie(n) == 271) {
        c->AjouteTexte("indique que l’énumération pourrait se poursuivre"_mr);
    } else if (n->EstEnDebutDePhrase()) {
        // At the start of a sentence there is no left element to name, so the text mentions just
        // what follows.
        c->AjouteTexte("coordonne ce qui suit");
    } else {
        c->AjouteTexte("coordonne ");
        SArbre* g = G(lien);
        if (g != nullptr && g->EstCoordinationDeSorte1()) c->AjouteTexte("implicitement ");
        c->AjouteTexte("les éléments de gauche et de droite"_mr);
    }
}

void DecrisSujet(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    c->AjouteTexte(EstCategorie(N(lien), 125) ? "se rapporte à "_mr : "sujet de ");
    Designe(c, G(lien), 6);
}

void DecrisAttributDuSujet(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* g = G(lien);
    SArbre* gg = GG(lien);
    const typLien* parent = lien != nullptr ? lien->monLienParent : nullptr;
    // The search starts from the parent link, so it looks for the subject of the governing verb
    // and not of the attribute itself. A null parent gives a null subject.
    SArbre* s = SujetDuVerbe(parent);
    // In this configuration the attribute belongs to the object of the verb one level higher, so
    // both the object and the verb named are taken from gg, not g. If that object is not among the
    // children of gg, the text still says what the attribute relates to, without naming it.
    if (Categorie(g) == 352 && parent != nullptr && parent->maFonction == 46) {
        if (SArbre* objet = Fils(gg, fonction::objetDirect)) {
            c->AjouteTexte("attribut de ");
            Designe(c, objet, 4);
            c->AjouteTexte(", qui est complément d’objet direct de "_mr);
        } else {
            c->AjouteTexte("attribut du complément d’objet direct de "_mr);
        }
        Designe(c, gg, 6);
        return;
    }
    // Tested before the subject child of g is looked up: when the search along the path finds
    // nothing, the agent is called understood and the cases below are not reached.
    if (s == nullptr) {
        c->AjouteTexte("attribut de l’agent sous-entendu de "_mr);
        Designe(c, g, 6);
        return;
    }
    // A subject that is a direct child of the verb wins over s, which the search may have found
    // elsewhere. If that child heads a clause, it is presented as the clause's core, because
    // naming the verb alone would suggest that the verb itself is the subject.
    if (SArbre* t = Fils(g, fonction::sujet)) {
        if (EstVerbalInfinitifOuCategorieArbre456_464_469_494(t)) {
            c->AjouteTexte("attribut de la proposition sujet dont ");
            Designe(c, t, 6);
            c->AjouteTexte(" est le noyau");
        } else {
            c->AjouteTexte("attribut du sujet ");
            Designe(c, t, 4);
        }
    } else if (Verbal(s) && Modes(s) == 8) {
        // The search answered with a verb of mode 8, the imperative in DecrisAuxiliaire's wording.
        // An imperative has no expressed subject, so g is named instead of s.
        c->AjouteTexte("attribut du sujet sous-entendu de ");
        Designe(c, g, 6);
    } else {
        // Last case: the subject is known but is not a child of g, so the text gives both the
        // agent and the verb it acts for.
        c->AjouteTexte("attribut de ");
        Designe(c, s, 4);
        c->AjouteTexte(", qui est l’agent de "_mr);
        Designe(c, g, 6);
    }
}

void DecrisAttribut(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* g = G(lien);
    // A direct object takes precedence over the tests below, including the passive one: the
    // attribute is then said of the object.
    if (SArbre* objet = Fils(g, fonction::objetDirect)) {
        c->AjouteTexte("attribut de ");
        Designe(c, objet, 4);
        c->AjouteTexte(", qui est complément d’objet direct de "_mr);
        Designe(c, g, 6);
        return;
    }
    // With falloir the noun that counts is the child of function 271, worded as the real subject.
    // The return keeps this verb out of the passive cases even when that child is missing.
    if (EstLexie(g, lexie::falloir)) {
        if (SArbre* reel = Fils(g, 271)) {
            c->AjouteTexte("attribut de ");
            Designe(c, reel, 4);
            c->AjouteTexte(", qui est sujet réel de "_mr);
            Designe(c, g, 6);
        } else {
            c->AjouteTexte("attribut");
        }
        return;
    }
    if (Categorie(g) == 208) {
        if (SArbre* q = NoeudQualifie(lien != nullptr ? lien->monLienParent : nullptr)) {
            c->AjouteTexte("attribut de ");
            Designe(c, q, 4);
        } else {
            c->AjouteTexte("attribut");
        }
        return;
    }
    if (AMarque(g, 0x2)) {
        // 0x38 is 8 + 16 + 32, worded in DecrisAuxiliaire as imperative, infinitive and
        // participle: moods that take their agent from the context. An infinitive gives 16 & 0x38
        // = 16 and goes through SujetDuVerbe; a subjunctive gives 2 & 0x38 = 0 and is looked up by
        // its subject child.
        if ((Modes(g) & 0x38) != 0) {
            if (SArbre* s = SujetDuVerbe(lien->monLienParent)) {
                c->AjouteTexte("attribut de ");
                Designe(c, s, 4);
                c->AjouteTexte(", qui est l’agent de "_mr);
                Designe(c, g, 6);
                // The extra clause ties the passive to the active voice, where the same noun would
                // be the direct object of this verb; the verb is therefore named a second time,
                // with another designation code.
                c->AjouteTexte("; cet agent, à la voix active, correspond au complément d’objet direct de "_mr);
                Designe(c, g, 2);
            } else {
                c->AjouteTexte("attribut de l’agent sous-entendu de "_mr);
                Designe(c, g, 6);
            }
        } else if (SArbre* t = Fils(g, fonction::sujet)) {
            c->AjouteTexte("attribut du sujet passif ");
            Designe(c, t, 4);
            c->AjouteTexte("; ce sujet, à la voix active, correspond au complément d’objet direct de "_mr);
            Designe(c, g, 2);
        } else {
            c->AjouteTexte("attribut");
        }
        return;
    }
    c->AjouteTexte("attribut");
}

void DecrisRepriseDuSujet(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    SArbre* s = Fils(g, fonction::sujet);
    // Settled before any subject is considered, because here the pronoun takes up the word that g
    // qualifies, even if g has a subject child.
    if (EstCategorie(n, 63) && EstCategorie(g, 208)) {
        c->AjouteTexte("reprend le mot qualifié par "_mr);
        Designe(c, g, 1);
    } else if (s != nullptr) {
        // Read as a question particle only when the subject is expressed beside it; without a
        // subject child, the same word falls to the two wordings below.
        if (EstLexie(n, lexie::tu)) {
            c->AjouteTexte("sert de particule interrogative");
        } else {
            c->AjouteTexte("reprend le sujet ");
            Designe(c, s, 4);
        }
    } else if (Modes(g) == 8) {
        // Mode 8, the imperative, leaves its subject unexpressed, so the verb is named in its
        // place.
        c->AjouteTexte("reprend le sujet sous-entendu de ");
        Designe(c, g, 6);
    } else {
        c->AjouteTexte("reprend le sujet du verbe");
    }
}

void DecrisPronomRepriseSujet(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    if (n == nullptr || g == nullptr) return;
    // The form of address is tested first, so a second-person word that stands as a complete
    // utterance is not said to take up a subject, even when the verb has one.
    if (n->DonnePersonnes() == 2 && EstCategorie(n, 109) && EstEnonceComplet(n)) {
        c->AjouteTexte("en apostrophe (interpelle l’interlocuteur)"_mr);
    } else if (SArbre* s = Fils(g, fonction::sujet)) {
        c->AjouteTexte("reprend le sujet ");
        Designe(c, s, 4);
    } else if (Modes(g) == 8) {
        // An imperative exists for three persons only, so person 1 is "nous" without a look at the
        // number. Otherwise the number decides: 1 gives "tu", any other value "vous".
        const char* pronom = g->DonnePersonnes() == 1 ? "nous" : g->DonneNombre() == 1 ? "tu" : "vous";
        c->AjouteTexte("reprend «"_mr).AjouteTexte(pronom).AjouteTexte("», sujet sous-entendu de "_mr);
        Designe(c, g, 6);
    } else if (Modes(g) == 16) {
        c->AjouteTexte("reprend le sujet sous-entendu du verbe");
    } else {
        c->AjouteTexte("reprend le sujet du verbe");
    }
}

void DecrisInsistanceSurLeSujet(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* g = G(lien);
    // The imperative is tested second: with an expressed subject the word stresses it, and without
    // one, before an imperative, it addresses the listener.
    if (SArbre* s = Fils(g, fonction::sujet)) {
        c->AjouteTexte("marque une insistance sur le sujet ");
        Designe(c, s, 7);
    } else if (Modes(g) == 8) {
        c->AjouteTexte("en apostrophe (interpelle l’interlocuteur)"_mr);
    } else {
        c->AjouteTexte("marque une insistance sur le sujet");
    }
}

bool EstFilsDAgent(SArbre* fils, uint16_t fonction)
{
    // Function 81 is enough by itself, so the child is not looked at. For function 57 the null
    // check and the introducer check must stay ahead of EstComplementIntroduitAdmis, which is
    // asked last.
    if (fonction == 81) return true;
    return fonction == 57 && fils != nullptr && EstCategorieDeClasse(fils->DonneCategorie(), 637) &&
           fils->DonneIntroducteur() != nullptr && EstComplementIntroduitAdmis(fils);
}

void DecrisAuxiliaire(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    if (n == nullptr || g == nullptr) return;
    // The children of g tell how many auxiliaries the form has: a is the auxiliary of the
    // participle, b a further one. Tense and passive mark are read from g, but the mood from n,
    // the auxiliary being described.
    SArbre* a = Fils(g, fonction::auxiliaireDuParticipe);
    const bool b = Fils(g, fonction::auxiliaireDeLAuxiliaire) != nullptr;
    const bool agent = UnFilsDroitSatisfaitAvecFonction(g, &EstFilsDAgent);
    const uint16_t temps = g->DonneTemps();
    const uint16_t modes = Modes(n);
    const bool passif = AMarque(g, 0x2);
    // 1.
    if (a != nullptr) {
        c->AjouteTexte("auxiliaire de l’auxiliaire "_mr);
        Designe(c, a, 2);
    } else {
        c->AjouteTexte("auxiliaire du participe passé de "_mr);
        Designe(c, g, 2);
    }
    c->AjouteTexte(", servant à former "_mr);
    // 2.
    switch (temps) {
        // These tenses add no compound tense of their own, so the auxiliary can only mark a
        // passive or a state. An agent among the right children settles it as a passive. The
        // return skips part 3, which would mention the passive again.
        case 1:
        case 2:
        case 4:
        case 8: c->AjouteTexte(agent ? "le passif" : "le passif ou à exprimer l’état"_mr); return;
        case 16:
            // Modes 1 and 32 get their whole wording here, hence the return. With mode 1, a set,
            // the passive mark, no b and no agent, the text ends as "le passé composé passif (ou
            // décrivant un état)".
            if (modes == 1 || modes == 32) {
                c->AjouteTexte(modes == 1 ? "le passé "_mr : "le participe passé "_mr);
                if (a == nullptr) {
                    c->AjouteTexte("composé"_mr);
                } else if (passif) {
                    // In the passive one auxiliary is already taken by the voice, so it needs b,
                    // one more, to be "surcomposé"; in the active, a alone is enough.
                    c->AjouteTexte(b ? "surcomposé passif"_mr : "composé passif"_mr);
                    if (!agent) c->AjouteTexte(" (ou décrivant un état)"_mr);
                } else {
                    c->AjouteTexte("surcomposé"_mr);
                }
                return;
            }
            c->AjouteTexte(modes == 2    ? "le subjonctif passé"
                           : modes == 4  ? "le conditionnel passé"
                           : modes == 8  ? "l’impératif passé"_mr
                           : modes == 16 ? "l’infinitif passé"_mr
                                         : "le temps du verbe");
            break;
        case 32:
            c->AjouteTexte(modes == 2 ? "le subjonctif" : "l’indicatif"_mr);
            c->AjouteTexte(" plus-que-parfait");
            break;
        case 64: c->AjouteTexte("le futur antérieur"_mr); break;
        case 128: c->AjouteTexte("le passé antérieur"_mr); break;
        default: c->AjouteTexte("le temps du verbe"); break;
    }
    // 3.
    if (a != nullptr && passif) {
        c->AjouteTexte(b ? " surcomposé exprimant le passif"_mr : " exprimant le passif");
        if (!agent) c->AjouteTexte(" ou décrivant un état"_mr);
    } else if (a != nullptr) {
        c->AjouteTexte(" surcomposé"_mr);
    }
}

void DecrisAuxiliaireDuParticipe(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* g = G(lien);
    // The other auxiliary is tested before the passive mark, so in a form with two auxiliaries the
    // voice is not mentioned here.
    if (SArbre* b = Fils(g, fonction::auxiliaireDeLAuxiliaire)) {
        c->AjouteTexte("auxiliaire de l’auxiliaire "_mr);
        Designe(c, b, 2);
    } else if (AMarque(g, 0x2)) {
        c->AjouteTexte("auxiliaire passif de ");
        Designe(c, g, 1);
    } else {
        c->AjouteTexte("auxiliaire du participe passé "_mr);
        Designe(c, g, 2);
    }
}

void DecrisAuxiliaireDeLAuxiliaire(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    // The lookup mirrors the one in DecrisAuxiliaireDuParticipe: here the auxiliary of the
    // participle is sought among the governor's children.
    if (SArbre* a = Fils(G(lien), fonction::auxiliaireDuParticipe)) {
        c->AjouteTexte("auxiliaire de l’auxiliaire "_mr);
        Designe(c, a, 2);
    } else {
        c->AjouteTexte("sert d’auxiliaire"_mr);
    }
}

void DecrisComplement(const typLien* lien, typContexteFonction* c, uint16_t fonction)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    if (g == nullptr) return;
    if (Verbal(g)) {
        // For function 249 the complement is attached to the verb but worded as belonging to its
        // subject, provided that subject stands on the left; otherwise the verb is named.
        SArbre* s = fonction == 249 ? FilsGauche(g, fonction::sujet) : nullptr;
        c->AjouteTexte("complément de ");
        Designe(c, s != nullptr ? s : g, 6);
        return;
    }
    // The event wording needs the introducer of g as well, since the phrase is built from the
    // introducer followed by g. If the introducer does not qualify, control goes on to the general
    // cases below instead of leaving.
    if (Categorie(n) == 407 && NoyauEstLexie119Ou499OuPronomDemonstratif119(n) &&
        (Categorie(g) == 437 || Categorie(g) == 328) && (ATraitSemantique(g, 1862) || ATrait(g, 1017))) {
        SArbre* i = g->DonneIntroducteur();
        if (EstCategorie(i, 8) && !ATrait(i, 1249)) {
            c->AjouteTexte("désigne l’évènement qui s’est produit "_mr);
            Designe(c, i, 1);
            c->AjouteTexte(" ");
            Designe(c, g, 4);
            return;
        }
    }
    // Only g was checked at the top, so n is tested here before its category is read.
    if (EstCategorie(g, 45) && Fils(g, 189) != nullptr && n != nullptr &&
        EstCategorieDeClasse(n->DonneCategorie(), 636)) {
        c->AjouteTexte("nom spécifique de la voie de circulation"_mr);
    } else if (NoyauATrait346EtSemantique1717(g) && Fils(g, fonction::montant) != nullptr) {
        c->AjouteTexte("compose en partie le montant d’argent"_mr);
    } else {
        c->AjouteTexte("complément "_mr);
        Designe(c, g, 81);
    }
}

void DecrisComplementAdverbial(const typLien* lien, typContexteFonction* c, uint16_t fonction)
{
    SArbre* n = N(lien);
    SArbre* g = G(lien);
    if (n == nullptr || g == nullptr) return;
    const uint16_t categorie = n->DonneCategorie();
    // 1.
    if (EstCategorieDeClasse(categorie, 620) && Categorie(FilsDroit(g, 26)) == 343) {
        c->AjouteTexte("complément "_mr);
        Designe(c, g, 81);
        return;
    }
    // 2.
    if (categorie == 340) {
        c->AjouteTexte("exprime une opposition, une restriction ou une précision"_mr);
        return;
    }
    if (categorie == 314) {
        c->AjouteTexte("exprime le côté négatif de l’alternative"_mr);
        return;
    }
    if (categorie == 291) {
        c->AjouteTexte("apporte des précisions sur l’information déjà mentionnée"_mr);
        return;
    }
    // 3.
    if (categorie == 35 && EstLexie(g, lexie::etre) && fonction == 52 &&
        Fils(g, fonction::attributDuSujet) == nullptr) {
        c->AjouteTexte("attribut de ");
        Designe(c, g, 81);
        return;
    }
    // 4.
    const char* qualificatif = nullptr;
    if (EstCategorieDeClasse(categorie, 635) || EstComplementDeTemps(n))
        qualificatif = "temps de ";
    else if (EstComplementDeLieu(n, true, 0) || categorie == 435 || FilsGauche(n, 189) != nullptr)
        qualificatif = "lieu de ";
    else if (EstCategorie(n, 35))
        qualificatif = EstAdverbeDeLieu(n)      ? "lieu de "
                       : EstAdverbeDeManiere(n) ? "manière de "_mr
                       : EstAdverbeDeTemps(n)   ? "temps de "
                                                : nullptr;
    c->AjouteTexte("complément adverbial de "_mr);
    c->AjouteTexte(qualificatif);
    Designe(c, g, 6);
    if (categorie == 499) c->AjouteTexte(", suggérant l’exclusivité ou l’insuffisance"_mr);
}

void DecrisComplementDuNom(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    // The noun completed is looked for as a direct object to the right of the governor; an object
    // on the left, such as a clitic pronoun, is not considered.
    if (SArbre* objet = FilsDroit(G(lien), fonction::objetDirect)) {
        c->AjouteTexte("complément "_mr);
        Designe(c, objet, 81);
    } else {
        c->AjouteTexte("complément du nom"_mr);
    }
}

void DecrisComplementDe(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* g = G(lien);
    // The lookups run in order of preference: direct object, then function 271, then subject
    // attribute. Each is made only if the previous one found nothing, so a verb with both an
    // object and an attribute has its object named.
    SArbre* x = Fils(g, fonction::objetDirect);
    if (x == nullptr) x = Fils(g, 271);
    if (x == nullptr) x = Fils(g, fonction::attributDuSujet);
    if (x != nullptr) {
        c->AjouteTexte("complément de "_mr);
        Designe(c, x, 4);
    } else {
        c->AjouteTexte("complément"_mr);
    }
}

void DecrisComplementDuSuperieur(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    c->AjouteTexte("complément"_mr);
    if (SArbre* gg = GG(lien)) {
        c->AjouteTexte(" de ");
        Designe(c, gg, 6);
    }
}

void DecrisComplementDeConformite(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* g = G(lien);
    c->AjouteTexte("complément adverbial de "_mr);
    Designe(c, g, 6);
    // The opening and closing parentheses are both written inside this test, so the note appears
    // whole or not at all.
    if (SArbre* r = FilsDroit(g, 277)) {
        c->AjouteTexte(" (indique la conformité avec ce qui était "_mr);
        Designe(c, r, 1);
        c->AjouteTexte(")");
    }
}

void DecrisAnteriorite(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    if (Categorie(N(lien)) == 35) {
        c->AjouteTexte(
            "marque l’antériorité de l’action qui suit par rapport à l’action décrite par le verbe principal"_mr);
    } else {
        c->AjouteTexte("complément "_mr);
        Designe(c, G(lien), 81);
    }
}

void DecrisRelatif(const typLien* lien, typContexteFonction* c, uint16_t fonction)
{
    // The interrogative mark outranks the function code, so a marked word is never said to
    // introduce a relative clause. Codes other than 162 to 165 without the mark leave the context
    // untouched.
    if (AMarque(N(lien), 0x800)) {
        c->AjouteTexte("complément interrogatif"_mr);
    } else if (fonction == 163 || fonction == 165) {
        c->AjouteTexte("complément (pris en charge par "_mr);
        Designe(c, G(lien), 6);
        c->AjouteTexte(")");
    } else if (fonction == 162 || fonction == 164) {
        c->AjouteTexte("introduit la relative");
    }
}

void DecrisRepriseReflechi(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* g = G(lien);
    // The taking-up wording speaks of a verb, so a governor that is not verbal is handled first
    // with a neutral "modifie".
    if (!Verbal(g)) {
        c->AjouteTexte("modifie ");
        Designe(c, g, 2);
    } else if (SArbre* r = Fils(g, 263)) {
        c->AjouteTexte("reprend le pronom réfléchi "_mr);
        Designe(c, r, 6);
    } else {
        c->AjouteTexte("reprend le pronom réfléchi complément du verbe "_mr);
        Designe(c, g, 2);
    }
}

void DecrisRepriseObjetIndirect(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* g = G(lien);
    // Same order as in DecrisRepriseReflechi: non-verbal governor, then the pronoun found under
    // the verb, then the verb alone.
    if (!Verbal(g)) {
        c->AjouteTexte("modifie ");
        Designe(c, g, 6);
    } else if (SArbre* objet = Fils(g, 77)) {
        c->AjouteTexte("reprend le pronom complément d’objet indirect "_mr);
        Designe(c, objet, 4);
    } else {
        c->AjouteTexte("reprend le pronom complément d’objet indirect du verbe "_mr);
        Designe(c, g, 6);
    }
}

void DecrisRepriseObjetDirect(const typLien* lien, typContexteFonction* c, uint16_t /*fonction*/)
{
    SArbre* g = G(lien);
    // Unlike the two builders above, this one does not test whether the governor is verbal;
    // without an object child it is worded as a verb.
    if (SArbre* objet = Fils(g, fonction::objetDirect)) {
        c->AjouteTexte("reprend le pronom complément d’objet direct "_mr);
        Designe(c, objet, 4);
    } else {
        c->AjouteTexte("reprend le pronom complément d’objet direct du verbe "_mr);
        Designe(c, g, 6);
    }
}
