// The rule keyed by function that makes the attribute X of a copular verb V
// agree with V's subject S (function 45): the gate that keeps it to real
// attribute constructions, the invariable expressions, the calque «être …
// ans», the adjectival and nominal attributes, the implied subject of an
// imperative, the subject «ce» with the number of «être», a relative or
// interrogative pronoun subject, and the message of a disagreement.

#include <cstring>

#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/OutilsConstructions.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/NoeudsRegles.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/NomPropreHomographe.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/AccordAdjectifNom.h"
#include "engine/rules/AccordNomAntecedent.h"
#include "engine/rules/AccordTelQuelOuAvecMot.h"
#include "engine/rules/AccordsAVerifier.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/ContenanceNoeud.h"
#include "engine/rules/PleonasmeParPaires.h"
#include "engine/rules/PleonasmesAdverbe.h"
#include "engine/rules/RedondancesEtExpressions.h"
#include "engine/rules/SujetEnDeApresRelief.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/donnees/EpithetesAttributs.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using contenance_noeud::Contient;
using outils_constructions::SujetDuVerbe;
using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::DeCategorie;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

namespace {

// What one run of the rule knows of its nodes.
struct Attribut {
    SArbre* v = nullptr;  // the verb
    SArbre* d = nullptr;  // the link's dependant
    SArbre* x = nullptr;  // the attribute examined
    SArbre* s = nullptr;  // the subject
    const typCadreNoeud* lien = nullptr;
    uint16_t gx = 0, nx = 0, gs = 0, ns = 0;
    bool genre = false;
    bool nombre = false;
    bool sujetInfinitif = false;
    bool pris = false;  // the attribute was taken from a complement of D
};

bool EstInfinitif(SArbre* n)
{
    return n != nullptr && n->EstVerbe() && n->DonneModes() == 16;
}

void Signale(SArbre* noeud, const ValeursDetection& v, typContexte& c)
{
    SignaleAvecValeurs(noeud, v, c);
}

// 14. The message of what the rule settled.
void SignaleAccordAttribut(Attribut& t)
{
    SArbre* x = t.x;
    SArbre* s = t.s;
    if (t.pris && t.d != nullptr && t.d->DonneGenre() != x->DonneGenre()) {
        const auto genreX = static_cast<uint8_t>(x->DonneGenre());
        if (t.d->EstGenreVariable()) {
            AccordeEnGenre(t.d, genreX, false);
            typContexte c;
            ComposeAttributMemeGenre(c, t.d->DonneNoeudDesFils(), x->DonneNoeudDesFils());
            Signale(t.d, kAttributMemeGenre, c);
        }
        if (SArbre* determinant = FilsGauche(t.d, fonction::determinant); AvecNoyau(determinant)) {
            AccordeEnGenre(determinant, genreX, false);
            typContexte c;
            ComposeAttributMemeGenre(c, determinant->DonneNoeudDesFils(), x->DonneNoeudDesFils());
            Signale(determinant, kAttributMemeGenre, c);
        }
    }
    if (SignaleAccordTelQuelOuAvecMot(s, x, t.lien)) return;
    const bool propositionSujet = EstVerbalInfinitifOuCategorieArbre456_464_469_494(s);
    typContexte c;
    ValeursDetection v = kAttributSujetAccord;
    if (EstCategorie511Ordinal(x)) {
        ComposeAttributSujetOrdinal(c, x->DonneNoeudDesFils(), s->DonneNoeudDesFils());
        v = kAttributSujetOrdinal;
    } else if (!propositionSujet) {
        ComposeAttributSujetAccord(c, x->DonneNoeudDesFils(), s->DonneNoeudDesFils());
        AjouteNoteCoordinationGenreMixte(s, t.genre, c);
    } else if (t.genre) {
        ComposeAttributSujetPropositionGenre(c, s->DonneNoeudDesFils(), x->DonneNoeudDesFils());
        v = kAttributSujetPropositionGenre;
    } else {
        ComposeAttributSujetProposition(c, s->DonneNoeudDesFils(), x->DonneNoeudDesFils());
        v = kAttributSujetProposition;
    }
    if (t.genre && EstLexie(s, lexie::gens))
        v.categorie = 347;
    else if (x->DonneCategorie() == 66)
        v.categorie = 366;
    else if (VerbeLexie110AccepteAttribut(t.v, x))
        v.categorie = 465;
    else if (EstCategorie(x, 208))
        v.categorie = 465;
    else if (EstLexie(x, 865))
        v.categorie = 440;
    else if (EstNoeudNominalOuCategorie60_65_66(x))
        v.categorie = t.nombre && ATrait(x, 2010) ? 137 : 346;
    else
        v.categorie = 380;
    v.numero = t.genre && EstNom45ATrait1335(x) ? 15 : 66;
    Signale(x, v, c);
}

// Part of a nominal attribute: the subject of an imperative is implied.
void AccordeAvecSujetImperatif(Attribut& t)
{
    SArbre* x = t.x;
    SArbre* s = t.s;
    VerifieGenresCompatibles(x, s, false, t.genre);
    if (t.ns == 3) {
        if (t.nx != 3) s->ImposeNombre(t.nx);
    } else if (t.ns != t.nx && x->EstNombreVariable()) {
        if (t.nx != 3) t.nombre = true;
        AccordeEnNombre(x, static_cast<uint8_t>(t.ns), false);
    }
    if (!t.genre && !t.nombre) return;
    ValeursDetection v = kAttributSujetImperatif;
    if (EstNom45Semantique1641OuTrait372(x, false))
        v.categorie = 380;
    else if (t.nombre && ATrait(x, 2010))
        v.categorie = 137;
    else if (EstCategorie(x, 208))
        v.categorie = 465;
    const char* pronom = s->DonnePersonnes() == 2 ? (t.ns == 1 ? "\vGtu\vg" : "\vGvous\vg") : "\vGnous\vg";
    typContexte c;
    ComposeAttributSujetImperatif(c, x->DonneNoeudDesFils(), pronom, s->DonneNoeudDesFils());
    Signale(x, v, c);
}

// The nominal attribute; true when the message step is to follow.
bool VerifieAttributNominal(Attribut& t)
{
    SArbre* x = t.x;
    SArbre* s = t.s;
    if (s->EstVerbe() && (s->DonneModes() & 8) != 0) {
        AccordeAvecSujetImperatif(t);
        return false;
    }
    if (t.sujetInfinitif) {
        if (!EstNoeudNominalOuCategorie60_65_66(x)) return true;
        AccordeAuMasculinSingulierSiVariable(x, t.genre, t.nombre);
        if (!t.genre && !t.nombre) return false;
        typContexte c;
        ComposeAttributSujetInfinitifNeutre(c, x->DonneNoeudDesFils());
        Signale(x, kAttributSujetInfinitifNeutre, c);
        return false;
    }
    if (!EstNoeudNominalOuCategorie60_65_66(x)) {
        VerifieAccordNomAntecedent(x, t.s, t.genre, t.nombre, t.lien);
        return true;
    }
    VerifieAccordAdjectifNom(x, s, t.lien, false, t.nombre, t.genre);
    VerifiePleonasmeParPaires(s, t.lien);
    VerifiePleonasmeLexie945Ou743(s, t.lien);
    if (EstLexie(x, 1138)) {
        SArbre* totalite = FilsGauche(s, 234);
        if (totalite == nullptr) totalite = Fils(t.v, 285);
        if (AvecNoyau(totalite)) {
            typContexte c;
            ComposeAttributTotaliteRedondante(c, x->DonneNoeudDesFils(), totalite->DonneNoeudDesFils(),
                                              totalite->DonneNoeudDesFils());
            Signale(totalite, kAttributTotaliteRedondante, c);
        }
    }
    return true;
}

// A subject pronoun whose word tells neither the number nor the gender of
// what it stands for: «vous» (one person addressed politely, or several),
// «nous» (a single speaker or several) and «on» (anyone, or a group):
// «Vous êtes gentil.», «Nous sommes contentes.», «On est prêts.» are all
// correct, so the attribute is not agreed with such a subject.
bool EstSujetDeNombreIncertain(SArbre* s)
{
    return EstCategorie(s, 113) && (EstLexie(s, lexie::vousSujet) || EstLexie(s, lexie::nousSujet) ||
                                    EstLexie(s, lexie::on) || EstLexie(s, lexie::lOn));
}

// A coordination whose coordinating word holds a clause of its own (a
// conjugated verb hangs under «et»: «La note est échangée entre les élèves
// et les professeur qui collaborent dans un but éducatif.», where the
// parse joins «échangée» and «éducatif» across the relative clause): the
// words it joins are not a list of attributes of the one subject, and
// none of them is agreed with it.
bool EstCoordinationAvecProposition(SArbre* d)
{
    if (d == nullptr || !d->EstCoordination()) return false;
    const typFils* f = d->DonneEntrees();
    for (int i = 0; i < d->DonneNbFils(); ++i) {
        SArbre* c = f[i].monFils;
        if (f[i].maFonction != fonction::coordonnant || c == nullptr || c == d) continue;
        const typFils* g = c->DonneEntrees();
        for (int j = 0; j < c->DonneNbFils(); ++j) {
            SArbre* v = g[j].monFils;
            if (v != nullptr && v != c && v->EstVerbe() && (v->DonneModes() & 7) != 0) return true;
        }
    }
    return false;
}

// A subject the attribute is not agreed with, the parse's subject being
// in doubt: one opening with «de» glued to a noun group set out before it,
// where which of the two is the subject is not known («La liste de paquets
// est longue.»); a noun group that «tout» opens after a verb, the object
// of that verb («Apprendre à configurer toutes ses options n’est pas
// facile.»); a coordination before a singular verb, which the writer
// reads as one («Le jour ou la nuit tombe vite.»); a capitalised common
// noun whose proper-noun homograph admits the attribute's gender («Le
// Canada est grand.»: the country, not the apple).
bool SujetDouteux(SArbre* v, SArbre* s, uint16_t genreAttribut)
{
    SArbre* n = v->DonneNoeudVerbal();
    if (GroupeEnReliefColleAuSujetEnDe(v, n, s) || SujetApresToutDetache(s)) return true;
    if (s->EstCoordination() && n != nullptr && n->DonneNombre() == 1) return true;
    return genreAttribut != 3 && NomPropreHomographeAdmet(s, genreAttribut, 3);
}

uint16_t CategorieMot(SArbre* n)
{
    const Mot* m = n != nullptr ? n->DonneNoyau() : nullptr;
    return m != nullptr ? m->DonneCategorie() : 0;
}

bool EstAdverbe(Mot* m, void*)
{
    return m->DonneCategorie() == 35;
}

// The verbs after which an adjective is used as an adverb, invariable,
// unless they are pronominal («Ces roses sentent bon.», «Elles coûtent
// cher.», «Ils chantent faux.»; but «Elles se sentent fatiguées.»).
bool EstVerbeAAdjectifAdverbial(SArbre* v)
{
    const Mot* m = v->DonneNoyau();
    char tampon[Mot::kTailleTamponTexte];
    const char* infinitif = m != nullptr ? m->DonneInfinitif(tampon) : nullptr;
    if (infinitif == nullptr) return false;
    bool trouve = false;
    for (const char* verbe : {"sentir", "coûter", "valoir", "peser", "chanter", "parler", "voir"})
        trouve = trouve || std::strcmp(infinitif, verbe) == 0;
    if (!trouve) return false;
    SArbre* n = v->DonneNoeudVerbal();
    for (SArbre* w : {v, n}) {
        if (w == nullptr) continue;
        const typFils* f = w->DonneEntrees();
        for (int i = 0; i < w->DonneNbFils() && f[i].A(typFils::kGauche); ++i)
            if (f[i].monFils != nullptr && f[i].monFils != w && CategorieMot(f[i].monFils) == 108) return false;
    }
    return true;
}

// An adjectival attribute the rule does not agree: one before its verb,
// where the parse has more often taken an epithet of a noun before the
// verb than read an inversion («… d’une tournure impersonnelle est lui
// aussi …»); after another verb than «être», a word the lexicon also
// reads as an adverb, used so and invariable («Elles semblent fort
// occupées» read short); and any adjective after a verb that uses it as
// an adverb (EstVerbeAAdjectifAdverbial).
bool EstAttributAdjectivalHorsAccord(SArbre* v, SArbre* x)
{
    if (!DeCategorie(x, {51, 208})) return false;
    if (x->DonneFin() <= v->DonneDebutNoyau()) return true;
    if (EstVerbeAAdjectifAdverbial(v)) return true;
    return !EstLexie(v, lexie::etre) && x->AAutreLectureMemeEtendue(&EstAdverbe, nullptr);
}

bool EstPronomPersonnel(SArbre* x)
{
    return EstCategorie(x, 109) || EstCategorie(x, 112);
}

// The subject «ce»: the neutral attribute, or the number of «être».
void VerifieAttributDeCe(Attribut& t)
{
    SArbre* x = t.x;
    SArbre* s = t.s;
    SArbre* v = t.v;
    const bool nominal = EstNoeudNominal(x);
    if ((nominal && x->DonneCategorie() != 286) || (!nominal && DeCategorie(x, {65, 66, 60}))) {
        bool genre = false;
        bool nombre = false;
        typContexte c;
        if (t.ns == 1) {
            AccordeAuMasculinSingulierSiVariable(x, genre, nombre);
            if (genre || nombre) {
                ComposeAttributDeCeNeutre(c, x->DonneNoeudDesFils(), s->DonneNoeudDesFils());
                Signale(x, kAttributDeCeNeutre, c);
            }
        } else {
            VerifieAccordEnNombre(x, s, true, nombre);
            VerifieGenresCompatibles(x, s, true, genre);
            if (genre || nombre) {
                ComposeAttributDeCeAccord(c, x->DonneNoeudDesFils(), s->DonneNoeudDesFils());
                Signale(x, kAttributDeCeAccord, c);
            }
        }
    } else if (EstLexie(v, lexie::etre) && EstCategorie(s, 122) && s->DonneNombre() == 2 && !x->EstCoordination()) {
        const uint16_t personnes = x->DonnePersonnes();
        typContexte c;
        if (EstPronomPersonnel(x) && (personnes == 1 || personnes == 2 ||
                                      (personnes == 4 && (x->DonneGenre() & 1) != 0 && x->DonneNombre() == 1))) {
            ComposeEtreSingulierAvantPronom(c, x->DonneNoeudDesFils());
            Signale(v, kEtreSingulierAvantPronom, c);
        } else if (EstPronomPersonnel(x) && personnes == 4 && x->DonneGenre() == 2 && x->DonneNombre() == 1) {
            ComposePronomAttributPluriel(c, x->DonneNoeudDesFils());
            Signale(x, kPronomAttributPluriel, c);
        } else if (DonneNombreAccordFixe(x) == 1) {
            ComposeVerbeAvecCeSingulier(c);
            Signale(v, kVerbeAvecCeSingulier, c);
        }
    }
    SignaleRedondanceTrait1453(v, x);
}

// The relative or interrogative pronoun subject; true when the message step
// is to follow.
bool VerifieAttributDePronom(Attribut& t)
{
    SArbre* x = t.x;
    SArbre* s = t.s;
    if (t.gx != 3) AccordeEnGenre(s, static_cast<uint8_t>(t.gx), false);
    if (!s->AMarque(0x800)) {
        int32_t categorie = 346;
        if (EstCategorie(x, 45) || EstCategorie(x, 68))
            categorie = 380;
        else if (DeCategorie(x, {366, 367}))
            categorie = 376;
        else if (EstCategorie(x, 208))
            categorie = 465;
        typContexte c;
        if (!x->EstNombreVariable() && x->DonneNombre() == 2) {
            ComposeAttributPlurielPronomSujet(c, x->DonneNoeudDesFils(), s->DonneNoeudDesFils());
            SignaleAvecValeurs(x, kAttributPlurielPronomSujet, categorie, c);
        } else if (x->EstNombreVariable()) {
            AccordeEnNombre(x, 1, false);
            ComposeAttributSingulierSansAntecedent(c, x->DonneNoeudDesFils(), s->DonneNoeudDesFils());
            SignaleAvecValeurs(x, kAttributSingulierSansAntecedent, categorie, c);
        }
        return false;
    }
    if (!DeClasse(x, 632) && !EstNom45Semantique1641OuTrait372(x, false)) return false;
    AccordeEnNombre(x, static_cast<uint8_t>(t.ns), false);
    t.nombre = true;
    return true;
}

// 13. The adjectival attribute; true when the message step is to follow.
bool VerifieAttributAdjectival(Attribut& t)
{
    SArbre* x = t.x;
    SArbre* s = t.s;
    typContexte c;
    if (EstLexie(t.v, lexie::etre) && NoyauEstLexie407Ou237AvecDeterminantCardinal(x) &&
        DonneReglagesPredicats().auteur.nonFrancophone != 0) {
        ComposeAgeAvecEtreCalque(c, x->DonneNoeudDesFils(), x->DonneNoeudDesFils());
        Signale(t.v, kAgeAvecEtreCalque, c);
        return false;
    }
    if (s->DonneCategorie() == 469 || EstInfinitif(s)) return false;
    if (EstCategorie(x, 126)) {
        const CheminParcours chemin(t.lien);
        SArbre* r = DonneAntecedentPronomRelatif(chemin.DonneMaillon());
        if (!AvecNoyau(r)) return false;
        bool genre = false;
        bool nombre = false;
        const bool nom = EstNom45Semantique1641OuTrait372(r, false);
        if (EstCategorie(r, 65) || EstCategorie(r, 51) || EstCategorie(r, 208))
            VerifieAccordAdjectifNom(r, s, t.lien, false, nombre, genre);
        else if (nom)
            VerifieAccordNomAntecedent(r, t.s, genre, nombre, t.lien);
        else
            return false;
        if (!genre && !nombre) return false;
        const int32_t categorie = EstCategorie(r, 65) ? 372 : nom ? 380 : EstCategorie(r, 208) ? 465 : 346;
        SignaleDesaccord(r, s, genre ? 1 : 0, genre && EstNom45ATrait1335(r) ? 15 : 70, 40, categorie);
        return false;
    }
    const uint16_t k = x->DonneCategorie();
    if (k == 129) {
        if (FilsDroit(x, 108) != nullptr) return false;
        if (t.gx == 3 && t.gs != 3) AccordeEnGenre(x, static_cast<uint8_t>(t.gs), false);
    }
    if ((k == 334 && !EstLexie(x, lexie::cePronom)) || (k == 112 && s->DonneCategorie() != 122) ||
        EstCategorie511Ordinal(x)) {
        VerifieAccordEnNombre(x, s, false, t.nombre);
        VerifieGenresCompatibles(x, s, false, t.genre);
    }
    if (k == 347) {
        AccordeGenreAvecReciproque(x, s);
        return false;
    }
    if (k == 124) VerifieGenresCompatibles(x, s, false, t.genre);
    if (k == 1) {
        AccordeAuMasculinSingulierSiVariable(x, t.genre, t.nombre);
        if (!t.genre && !t.nombre) return false;
        ComposeAttributNeutreExpression(c, x->DonneNoeudDesFils());
        Signale(x, kAttributNeutreExpression, c);
        return false;
    }
    if (EstVerbalInfinitifOuCategorieArbre456_464_469_494(x)) {
        if (t.gs == 3) AccordeEnGenre(s, static_cast<uint8_t>(t.gx), false);
        if (t.ns == 3) AccordeEnNombre(s, static_cast<uint8_t>(t.nx), false);
    }
    if (k == 405) {
        if (!x->DonneNoyau()->ATraitSemantiqueQualifie(1645, 0)) return false;
        if (t.ns != t.nx) {
            if (t.ns != 3) {
                if (!x->EstNombreVariable()) return false;
                AccordeEnNombre(x, static_cast<uint8_t>(t.ns), false);
                t.nombre = true;
            } else if (t.nx != 3) {
                AccordeEnNombre(s, static_cast<uint8_t>(t.nx), false);
            }
        }
    } else if (DeClasse(x, 583) || k == 127) {
        if (EstLexie(x, lexie::unNombre)) return false;
        if (t.gs != 3) AccordeEnGenre(x, static_cast<uint8_t>(t.gs), true);
        if (t.ns != 3) AccordeEnNombre(x, static_cast<uint8_t>(t.ns), true);
    } else if (!(k == 334 || k == 112 || k == 129 || k == 124 || EstCategorie511Ordinal(x) ||
                 EstVerbalInfinitifOuCategorieArbre456_464_469_494(x))) {
        if (k == 148 && x->DonneNoyau()->AEtatBit2()) AccordeEnGenre(x, 1, true);
        return false;
    }
    return true;
}

}  // namespace

void VerifieAttributDuSujet(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t passe)
{
    if (lien == nullptr || !AvecNoyaux(gouverneur, dependant)) return;
    const bool p = passe != 0;
    Attribut t;
    t.v = gouverneur;
    t.d = dependant;
    t.lien = lien;
    // 1.
    t.x = VerifieNeutreEtDonneAttribut(lien);
    SArbre* x = t.x;
    if (!AvecNoyau(x)) return;
    const LiensDeCadre liens(lien);
    const typLien* l = liens.DonneLien();
    const typLien* parent = l->monLienParent;
    // 2. The gate.
    if (!p) {
        SArbre* su = Fils(t.v, fonction::sujet);
        if (!AvecNoyau(su)) return;
        if (parent != nullptr && parent->maFonction == 1 && !EstCategorie(su, 122)) {
            const bool pronom = su->DonneCategorie() == 113 &&
                                (EstLexie(su, lexie::je) || EstLexie(su, lexie::il) || EstLexie(su, lexie::lOn) ||
                                 (EstLexie(su, lexie::tu) && !su->DonneNoyau()->AEtatBit2()));
            if (!pronom) return;
        }
        if (!DeClasse(x, 632)) return;
    }
    if (EstCoordinationAvecProposition(dependant)) return;
    // 3-5.
    if ((lien->mesDrapeaux & 2) != 0 && TransmetLienAttribut(t.v, x, 2, parent)) return;
    if (DeCategorie(x, {276, 41})) return;
    if (x->DonneCategorie() == 366) {
        VerifieAttributElliptique(lien, t.v, x, passe);
        return;
    }
    if (EstLexie(t.v, 1036)) {
        if (p) {
            typContexte c;
            ComposeAttributObjetSousEntendu(c, x->DonneNoeudDesFils());
            Signale(x, kAttributObjetSousEntendu, c);
        }
        return;
    }
    // 6.
    if (EstExpressionAttributInvariable(t.v, true) && x->DonneNombre() == 2) {
        AccordeEnNombre(x, 1, false);
        typContexte c;
        ComposeAttributInvariableExpression(c, x->DonneNoeudDesFils());
        Signale(x, kAttributInvariableExpression, c);
    }
    // 7-8.
    t.s = SujetDuVerbe(parent);
    if (x->DonneCategorie() == 286) {
        SArbre* y = FilsDroit(x, 91);
        if (y != nullptr && y->DonneCategorie() == 407) {
            if (EstCategorie(y, 45) && EstNom45Semantique1641OuTrait372(y, false)) {
                t.x = x = y;
                t.pris = true;
            } else if ((y->DonneGenre() & x->DonneGenre()) != 0) {
                return;
            }
        }
    }
    // 9-10.
    DonneAccordFixe(x, &t.gx, &t.nx);
    SArbre* s = t.s;
    if (!AvecNoyau(s) || s->DonneNoyau()->AIndicateurs(0x400000)) {
        AccordeAvecSujetSousEntendu(t.v, x, false);
        return;
    }
    // 11.
    if (EstInfinitif(s) && s != t.v && !Contient(s, x)) {
        // Coordinated infinitives take a plural verb, and their attribute
        // is written in the plural as often as in the singular («Lire et
        // écrire sont utiles»): neither is corrected.
        if (s->EstCoordination()) return;
        t.gs = t.ns = 1;
        t.sujetInfinitif = true;
    } else {
        DonneAccordFixe(s, &t.gs, &t.ns);
    }
    // 12.
    bool message = false;
    if (EstCategorie(s, 127) || EstCategorie(s, 130) || (EstCategorie(s, 128) && Fils(t.v, fonction::sujet) == s)) {
        message = VerifieAttributDePronom(t);
    } else if (EstLexie(s, lexie::cePronomSujet) || s->DonneCategorie() == 119) {
        VerifieAttributDeCe(t);
        return;
    } else if (EstSujetDeNombreIncertain(s) || SujetDouteux(t.v, s, t.gx) || EstAttributAdjectivalHorsAccord(t.v, x)) {
        return;
    } else if (!EstNom45Semantique1641OuTrait372(x, false) &&
               (!EstNoeudNominalOuCategorie60_65_66(x) || EstNoeud286Lexie839AvecFils91(x))) {
        message = VerifieAttributAdjectival(t);
    } else {
        message = VerifieAttributNominal(t);
    }
    // 14.
    if (message && (t.genre || t.nombre)) SignaleAccordAttribut(t);
}
