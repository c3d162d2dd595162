#include "engine/parse/EpitheteApresNom.h"

#include <cstdint>
#include <cstring>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

// An adjective joins a noun it agrees with: their gender masks and their
// number masks meet (an empty mask is open); a coordination of nouns takes
// a plural adjective only («une robe et une jupe noires»; in «une voiture
// rouge et une moto noire» the adjective is the last noun's). Without it the
// nearest noun took any adjective after it, and the agreement rules then
// reported a settled disagreement where the adjective agrees with another
// word («un système de fichiers temporaire», «une mise à niveau complète»).
bool SeRencontrent(uint16_t a, uint16_t b)
{
    return a == 0 || b == 0 || (a & b) != 0;
}

// A reading of the given category whose gender and number meet the masks.
struct Masques {
    uint16_t categorie;
    uint16_t genre;
    uint16_t nombre;
};
bool LectureQuiSAccorde(Mot* m, void* p)
{
    const auto* x = static_cast<const Masques*>(p);
    return m->DonneCategorie() == x->categorie && SeRencontrent(x->genre, m->DonneGenre()) &&
           SeRencontrent(x->nombre, m->DonneNombre());
}

// A reading of another category than the noun's, a verb apart (the
// determiner already reads «robe» and «voiture» as nouns).
bool LectureDAutreCategorie(Mot* m, void* p)
{
    return m->DonneCategorie() != *static_cast<const uint16_t*>(p) && !m->EstFormeVerbale();
}

// A reading of another category than the noun's that is neither an
// adjective nor a verb form: after its determiner a word that also reads as
// an adjective («le chien», «les normaux») is the noun, one that also reads
// as an adverb («la plus stricte») may not be.
bool LectureNiAdjectifNiVerbe(Mot* m, void* p)
{
    return LectureDAutreCategorie(m, p) && m->DonneCategorie() != 51;
}

// A reading that is neither a noun nor an adjective, or a verb form.
bool LectureNiNomNiAdjectif(Mot* m, void* /*p*/)
{
    return m->EstFormeVerbale() || (m->DonneCategorie() != 45 && m->DonneCategorie() != 51);
}

bool FormeVerbale(Mot* m, void* /*p*/)
{
    return m->EstFormeVerbale();
}

bool AutreQueVerbe(Mot* m, void* /*p*/)
{
    return !m->EstFormeVerbale();
}

bool NomOuAdjectif(Mot* m, void* /*p*/)
{
    return m->DonneCategorie() == 45 || m->DonneCategorie() == 51;
}

// A reading the lexical stage lays for a known word that writers confuse
// with another («part» for «par»): no distance, but a confusion reading or
// a variant of the confusable forms. The guesses for an unknown word have a
// distance.
bool EstLectureDeConfusion(const Mot* m)
{
    const uint8_t niveau = m->DonneNiveau();
    return m->DonneEcart() == 0 && (m->ADrapeauAnalyse1() || (niveau >= 1 && niveau <= 4));
}

// A noun or adjective reading of the word, other than a confusion reading
// («le système distants par SSH»: «par» also reads as «part»).
bool NomOuAdjectifPossible(Mot* m, void* p)
{
    return NomOuAdjectif(m, p) && !EstLectureDeConfusion(m);
}

bool DeCategorieLecture(Mot* m, void* p)
{
    return m->DonneCategorie() == *static_cast<const uint16_t*>(p);
}

// The colour adjectives (semantic trait 1547).
constexpr uint16_t kSemantiqueCouleur = 1547;

// A finite verb as the text writes it: no distance, no confusion reading.
bool VerbeFiniEcrit(Mot* m, void* /*p*/)
{
    return m->EstVerbeFini() && m->DonneEcart() == 0 && !EstLectureDeConfusion(m);
}

// An auxiliary as the text writes it: no distance, no confusion reading.
bool AuxiliaireEcrit(Mot* m, void* /*p*/)
{
    return m->DonneCategorie() == 206 && m->DonneEcart() == 0 && !EstLectureDeConfusion(m);
}

// Another reading of the epithet than an adjective or a participle, or a
// noun of the head noun's number (an apposed noun: «une proposition sujet»).
bool AutreQuAdjectifOuNomDAutreNombre(Mot* m, void* p)
{
    const uint16_t c = m->DonneCategorie();
    if (c == 51 || c == 205 || c == 208) return false;
    return c != 45 || (m->DonneNombre() & *static_cast<const uint16_t*>(p)) != 0;
}

// The word after the adjective goes on the group: it reads as a noun or an
// adjective («des robes rouge vif», «les fichiers texte brut»), other than
// by confusion, unless it also reads as a finite verb, which ends the group
// («Une table ronds est là.»: «est» also reads as a noun). That
// exception holds only for an epithet that reads as nothing but an
// adjective or a noun of another number than the noun n's, no colour (a
// colour may take a shade), after a noun that reads as no adjective
// («son féminin châtaine est rare», «les gens sur place»).
bool GroupeSePoursuit(SArbre* n, SArbre* e)
{
    const Mot* a = e->DonneNoyau();
    if (a->ChercheMotSuivant(&NomOuAdjectifPossible, nullptr) == nullptr) return false;
    // A colour may take a shade, but an auxiliary after it («est», also
    // read as the noun of the east) is the clause's verb («La voiture
    // rouges est là.»).
    if (a->ChercheMotSuivant(&VerbeFiniEcrit, nullptr) == nullptr ||
        (a->ATraitSemantique(kSemantiqueCouleur) && a->ChercheMotSuivant(&AuxiliaireEcrit, nullptr) == nullptr))
        return true;
    uint16_t nombre = n->DonneNombre();
    uint16_t adjectif = 51;
    return e->AAutreLectureMemeEtendue(&AutreQuAdjectifOuNomDAutreNombre, &nombre) ||
           n->AAutreLectureMemeEtendue(&DeCategorieLecture, &adjectif);
}

bool LectureQuelconque(Mot* /*m*/, void* /*p*/)
{
    return true;
}

// A word between the noun's head word and the end of its group reads as a
// finite verb.
bool VerbeFiniApresLeNom(SArbre* tete)
{
    const Mot* w = tete->DonneNoyau();
    for (int i = 0; i < 32 && w != nullptr && w->DonneFin() < tete->DonneFin(); ++i) {
        if (w->ChercheMotSuivant(&VerbeFiniEcrit, nullptr) != nullptr) return true;
        w = w->ChercheMotSuivant(&LectureQuelconque, nullptr);
    }
    return false;
}

// The preposition «de» (category 6), which opens a noun's complement.
bool PrepositionDe(Mot* m, void* /*p*/)
{
    return m->DonneCategorie() == 6;
}

bool Ponctuation(Mot* m, void* /*p*/)
{
    return m->DonneCategorie() >= 176 && m->DonneCategorie() <= 197;
}

// «et» or «ou» between two groups (a comma more often ends a clause).
bool EtOu(Mot* m, void* /*p*/)
{
    return m->DonneCategorie() == 157 || m->DonneCategorie() == 164;
}

// A comma, «et» or «ou».
bool VirguleOuEtOu(Mot* m, void* p)
{
    return m->EstForme(",") || EtOu(m, p);
}

// A singular adjective or participle.
bool AdjectifSingulier(Mot* m, void* /*p*/)
{
    return (m->DonneCategorie() == 51 || m->DonneCategorie() == 208) && (m->DonneNombre() & 2) == 0;
}

// A noun reading whose gender and number meet the adjective's masks.
bool NomQuiSAccorde(Mot* m, void* p)
{
    const auto* x = static_cast<const uint16_t*>(p);
    return m->DonneCategorie() == 45 && SeRencontrent(x[0], m->DonneGenre()) && SeRencontrent(x[1], m->DonneNombre());
}

// A preposition: «de» (6), «à» (5) or another (4).
bool Preposition(Mot* m, void* /*p*/)
{
    return m->DonneCategorie() >= 4 && m->DonneCategorie() <= 6;
}

// A participle that may head a group of its own rather than qualify the
// noun right before it: one that also reads as a noun («une entrée»,
// «les données»), or one followed by its own complement (a preposition
// right after it), which may qualify a noun farther back («les
// informations sur la carte fournies par le constructeur») or the clause's
// subject («Il quitte la salle accompagné de son frère.»).
bool ParticipeEnTeteDeGroupe(SArbre* participe)
{
    uint16_t nom = 45;
    const Mot* p = participe->DonneNoyau();
    return participe->AAutreLectureMemeEtendue(&DeCategorieLecture, &nom) ||
           p->ChercheMotSuivant(&Preposition, nullptr) != nullptr;
}

// The noun and its determiner d follow «de», and a noun before it, within
// three words and no sign, agrees with the adjective a: the group may be
// that noun's complement, which the adjective may follow («le texte de la
// ligne entier»). After another preposition the group is no noun's
// complement so often («les couleurs à l’utilisation interactives» gets
// «interactive»).
bool ComplementDUnNomQuiSAccorde(const Mot* d, const Mot* a)
{
    Mot* w = d->ChercheMotPrecedent(&PrepositionDe, nullptr);
    if (w == nullptr) return false;
    uint16_t masques[2] = {a->DonneGenre(), a->DonneNombre()};
    for (int i = 0; i < 3 && w != nullptr; ++i) {
        if (w->ChercheMotPrecedent(&NomQuiSAccorde, masques) != nullptr) return true;
        if (w->ChercheMotPrecedent(&Ponctuation, nullptr) != nullptr) return false;
        w = w->ChercheMotPrecedent(&LectureQuelconque, nullptr);
    }
    return false;
}

// The plain case of an adjective after its noun, d being the noun's
// determiner: the noun heads its own group and the adjective comes right
// after it, so no other noun stands between them to take it.
bool CasSimple(SArbre* tete, SArbre* dependant, const Mot* d)
{
    // Right after the noun's group, in which no finite verb stands after
    // the noun («Le chien noir et la chatte blanche dorment.»: «blanche» is
    // no epithet of «chien»; «une machine à laver neuves» gets «neuve»).
    if (d == nullptr || tete->DonneNoyau() == nullptr || dependant->DonneNoyau() == nullptr ||
        dependant->DonneDebut() != tete->DonneFin() || dependant->EstCoordination() || VerbeFiniApresLeNom(tete))
        return false;
    // After «de», «du» or «des» the group may be the complement of a noun
    // before it («un système de fichiers temporaire»), which the adjective
    // may qualify: at the head of the sentence only.
    // «des» right after a word read as nothing but a verb opens the verb's
    // object or complement: no noun before it may take the adjective («Il
    // crée des liens physique»).
    const bool desApresVerbe = d->EstForme("des") && d->ChercheMotPrecedent(&FormeVerbale, nullptr) != nullptr &&
                               d->ChercheMotPrecedent(&AutreQueVerbe, nullptr) == nullptr;
    if (d->DonneDebut() > 0 && !desApresVerbe &&
        (d->EstForme("de") || d->EstForme("du") || d->EstForme("des") || d->EstForme("d’") || d->EstForme("d'")))
        return false;
    // Only a plain case: an adjective without a hyphen («multi-utilisateurs»
    // keeps its own number), that ends the group (GroupeSePoursuit), after a
    // word read as a noun, or an adjective, but nothing else («la plus
    // stricte»).
    const Mot* a = dependant->DonneNoyau();
    const Mot* n = tete->DonneNoyau();
    const char* forme = a->DonneForme();
    if (forme == nullptr || std::strchr(forme, '-') != nullptr) return false;
    // A word written with a capital inside the sentence is a name or a
    // label the noun introduces («Cochez la case Noir.»).
    if (a->FormeCommenceParMajuscule() && a->DonneDebut() > 0) return false;
    if (ComplementDUnNomQuiSAccorde(d, a)) return false;
    // After «fois» the adjective or participle qualifies the clause's
    // subject («Une fois installé, le paquet…», «Une fois configurée, la
    // machine…»).
    if (n->EstForme("fois")) return false;
    if (a->DonneCategorie() == 208 && ParticipeEnTeteDeGroupe(dependant)) return false;
    // A plural after the last of coordinated noun groups may qualify them
    // all («la ligne et la colonne entières»), a preposition repeated
    // after the conjunction («à un lieu et à une heure fixés»).
    const Mot* avant = d->ChercheMotPrecedent(&Preposition, nullptr);
    if ((a->DonneNombre() & 2) != 0 && (d->ChercheMotPrecedent(&EtOu, nullptr) != nullptr ||
                                        (avant != nullptr && avant->ChercheMotPrecedent(&EtOu, nullptr) != nullptr)))
        return false;
    // A singular epithet after a plural noun, a comma or a conjunction
    // and another singular adjective after it, is the first of epithets
    // that share the noun («les registres soutenu, courant et familier»;
    // «les données binaire ou textuelles» gets «binaires»).
    if ((n->DonneNombre() & 2) != 0 && (a->DonneNombre() & 2) == 0) {
        const Mot* lien = a->ChercheMotSuivant(&VirguleOuEtOu, nullptr);
        if (lien != nullptr && lien->ChercheMotSuivant(&AdjectifSingulier, nullptr) != nullptr) return false;
    }
    if (GroupeSePoursuit(tete, dependant)) return false;
    uint16_t categorieNom = n->DonneCategorie();
    if (tete->AAutreLectureMemeEtendue(&LectureNiAdjectifNiVerbe, &categorieNom)) return false;
    // A noun that also reads as an adjective: not a colour, which takes a
    // shade after it («un bleu marine»), nor before a word that also reads
    // as a finite verb, which may be the verb of the clause («le français
    // dispose d’un équivalent»).
    uint16_t adjectif = 51;
    if (tete->AAutreLectureMemeEtendue(&DeCategorieLecture, &adjectif) &&
        (n->ATraitSemantique(kSemantiqueCouleur) || dependant->AAutreLectureMemeEtendue(&VerbeFiniEcrit, nullptr)))
        return false;
    // After such a «des» the adjective must read as a noun or an adjective
    // only: not a present participle nor an adverb («des rapports venant de …», «des
    // informations même si …»).
    return !desApresVerbe || !dependant->AAutreLectureMemeEtendue(&LectureNiNomNiAdjectif, nullptr);
}

// The plain case of an epithet that disagrees with its noun: when no
// reading of either word agrees with the other, the adjective is taken and
// the agreement rules correct it («une robe blanc»); a reading that agrees
// makes its own pair.
bool DesaccordACorriger(SArbre* tete, SArbre* dependant, const Mot* d)
{
    if (!CasSimple(tete, dependant, d)) return false;
    Masques adjectif{dependant->DonneNoyau()->DonneCategorie(), tete->DonneGenre(), tete->DonneNombre()};
    if (dependant->AAutreLectureMemeEtendue(&LectureQuiSAccorde, &adjectif)) return false;
    Masques nom{tete->DonneNoyau()->DonneCategorie(), dependant->DonneGenre(), dependant->DonneNombre()};
    return !tete->AAutreLectureMemeEtendue(&LectureQuiSAccorde, &nom);
}

bool SAccordent(SArbre* tete, SArbre* dependant, bool coordination)
{
    const uint16_t nombre = coordination ? 2 : tete->DonneNombre();
    return SeRencontrent(tete->DonneGenre(), dependant->DonneGenre()) &&
           SeRencontrent(nombre, dependant->DonneNombre());
}

bool DeCategorie(Mot* m, void* p)
{
    return m->DonneCategorie() == *static_cast<const uint16_t*>(p);
}

// A reading other than the sentence's final punctuation.
bool AutreQuePonctuationFinale(Mot* m, void* /*p*/)
{
    return !m->EstForme(".") && !m->EstForme("!") && !m->EstForme("?");
}

// The plain case of an epithet that agrees with a noun whose determiner,
// right before it, disagrees with it and with every reading of the noun:
// the agreement rules correct the noun («la voitures» gets «voiture»), and
// with it the epithet that follows it («rouges» gets «rouge»), as once the
// determiner is attached. Only for a group that ends the sentence: a verb
// after it that agrees with the noun and the epithet says the determiner
// may be the error («Un paramètres spéciaux sont utilisés»), and the
// noun's correction would go on to the epithet and the verb.
bool EpitheteDUnNomACorriger(SArbre* nom, SArbre* adjectif)
{
    uint16_t categorieDeterminant = 53;
    const Mot* d = nom->ChercheMotPrecedent(&DeCategorie, &categorieDeterminant);
    if (d == nullptr || nom->DonneNoyau() == nullptr || adjectif->DonneNoyau() == nullptr) return false;
    if (adjectif->DonneNoyau()->ChercheMotSuivant(&AutreQuePonctuationFinale, nullptr) != nullptr) return false;
    Masques determinant{53, nom->DonneGenre(), nom->DonneNombre()};
    if (nom->ChercheMotPrecedent(&LectureQuiSAccorde, &determinant) != nullptr) return false;
    Masques lecture{nom->DonneNoyau()->DonneCategorie(), d->DonneGenre(), d->DonneNombre()};
    if (nom->AAutreLectureMemeEtendue(&LectureQuiSAccorde, &lecture)) return false;
    return CasSimple(nom, adjectif, d);
}

}  // namespace

bool EpitheteAdmiseApresNom(SArbre* nom, SArbre* adjectif)
{
    if (nom == nullptr || adjectif == nullptr) return false;
    const bool coordination = dynamic_cast<Coordonnant*>(nom) != nullptr;
    if (SAccordent(nom, adjectif, coordination)) return true;
    if (coordination || !nom->ADeterminant()) return false;
    SArbre* determinant = nom->DonneFilsDeFonction(fonction::determinant);
    return determinant != nullptr && DesaccordACorriger(nom, adjectif, determinant->DonneNoyau());
}

bool EpitheteEnDesaccordAvantDeterminant(SArbre* nom, SArbre* adjectif)
{
    if (nom == nullptr || adjectif == nullptr || nom->ADeterminant() || dynamic_cast<Coordonnant*>(nom) != nullptr)
        return false;
    if (SAccordent(nom, adjectif, false)) return EpitheteDUnNomACorriger(nom, adjectif);
    // The determiner right before the noun, one that agrees with it: a noun
    // without one has no number of its own («sauf cas spécifiques»), and
    // one that disagrees takes the noun alone, the agreement rules
    // correcting that pair («un liens physiques»).
    Masques determinant{53, nom->DonneGenre(), nom->DonneNombre()};
    return DesaccordACorriger(nom, adjectif, nom->ChercheMotPrecedent(&LectureQuiSAccorde, &determinant));
}
