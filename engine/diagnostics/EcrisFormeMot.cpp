/*
 * Renders a designated word or syntax-tree node as text in a memory buffer, for messages that
 * quote the sentence. EcrisFormeMot is the entry: it turns the form code into a base form, writes
 * the optional label, then either one form through EcrisForme or a node's words through EcrisMots.
 * EcrisMots, EcrisFils and EcrisFormeMot call each other down the tree, with EstFilsAEcrire
 * choosing the dependants that are kept. One EtatEcritureMots passes by reference through the
 * whole descent and carries the pending separator and the gap mark from word to word, so words
 * must be written in text order.
 */
#include "engine/diagnostics/EcrisFormeMot.h"

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/SeparateursMots.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/text/TamponMemoire.h"
#include "engine/diagnostics/ComplementDAccord.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/NoeudRepresente.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/CodesMessage.h"

namespace {

constexpr uint16_t kGenreMasculin = 2241;
constexpr uint16_t kGenreFeminin = 2242;

void Ecris(bdx::TamponMemoire& sortie, const char* texte)
{
    if (texte != nullptr) sortie.Mets(texte, std::strlen(texte));
}

// The first n bytes of a form, each '_' and '^' doubled.
void EcrisDouble(bdx::TamponMemoire& sortie, const char* texte, size_t n)
{
    // debut marks the start of the bytes not yet copied. For "a_b" the loop copies "a_", adds a
    // second '_' and moves debut to 2; the tail copy then adds "b", which gives "a__b".
    size_t debut = 0;
    for (size_t i = 0; i < n; ++i) {
        if (texte[i] != '_' && texte[i] != '^') continue;
        sortie.Mets(texte + debut, i + 1 - debut);
        sortie.Mets(static_cast<unsigned char>(texte[i]));
        debut = i + 1;
    }
    if (n > debut) sortie.Mets(texte + debut, n - debut);
}

bool ContientSeparateurMot(const char* texte)
{
    if (texte == nullptr) return false;
    for (const char* p = texte; *p != 0; ++p)
        if (EstSeparateurMotMacRoman(*p)) return true;
    return false;
}

// The particle that completes the beginning of a locution, by category.
const char* DonneParticule(uint16_t categorie)
{
    // The leading space belongs to the particle, so it can follow a form directly. Null, for the
    // other categories, makes Ecris write nothing.
    switch (categorie) {
        case 10: return " si";
        case 12:
        case 13: return " à"_mr;
        case 14:
        case 15:
        case 55:
        case 56:
        case 57:
        case 58:
        case 59: return " de";
        case 16: return " où"_mr;
        case 17: return " que";
        default: return nullptr;
    }
}

// The form of a word that a base form designates (1 written, 2 entry,
// 3 fixed); the entry form goes to the buffer.
const char* DonneFormeDeBase(const Mot* mot, int b, char* tampon)
{
    switch (b) {
        case 1: return mot->DonneForme();
        case 2: {
            // An empty or null canonical form falls back to the lexeme's form. The result may
            // point into tampon, so it has to be used before the buffer is filled again.
            const char* entree = const_cast<Mot*>(mot)->DonneFormeCanonique(0, tampon);
            return entree != nullptr && entree[0] != 0 ? entree : mot->DonneFormeLexie();
        }
        case 3: return mot->DonneFormeFigee();
        default: return nullptr;
    }
}

bool EstConsonne(char c)
{
    // EcrisEtiquetteForme treats whatever the table does not class as a consonant as a vowel, so
    // such a label gets the elided article.
    const unsigned char classe = ClasseCar(c);
    return classe == kClasseMinConsonne || classe == kClasseMajConsonne;
}

bool Parmi(uint16_t f, std::initializer_list<uint16_t> valeurs)
{
    for (uint16_t v : valeurs)
        if (v == f) return true;
    return false;
}

// Selection rule of base form 6.
bool RegleForme6(SArbre* parent, uint16_t f, uint16_t k, uint8_t* codeFils)
{
    // Only function 3 changes the child's form code: the child is then rendered in code 6, so its
    // own dependants go through a selection again. The other accepted functions leave the caller's
    // default, 5.
    if (f == 3) {
        *codeFils = 6;
        return true;
    }
    if (f == 222) return true;
    // Each category test returns at once, so its list is final: a head of category 205 that is not
    // a verb keeps nothing beyond functions 3 and 222, and never reaches the locution test below.
    if (k == 69 || k == 73 || k == 76) return Parmi(f, {14, 105, 144, 145, 146, 152, 186});
    if (k == 151) return Parmi(f, {47, 48, 49, 262, 263});
    if (k == 205) return parent->EstVerbe() && f == 114;
    if (k == 134) return f == 114;
    // A parent that begins a locution or of node category 153 keeps only
    // its function-156 dependant.
    if (NoyauEstDebutDeLocution(parent) || parent->DonneCategorie() == 153) return f == 156;
    return false;
}

// The general selection rule (base forms 7 to 9).
bool RegleGenerale(SArbre* parent, uint16_t f, uint16_t k, int b)
{
    // These functions are refused before any category is looked at. Functions 248 and 251 are then
    // settled by the base form alone: kept in 7 and 8, left out in 9.
    if (Parmi(f, {202, 203, 294, 295, 296})) return false;
    if (f == 248 || f == 251) return b != 9;
    // A category 205 head counts as a verb only when its node does; otherwise the next line keeps
    // everything that passed the first two tests.
    if (k == 151 || (k == 205 && parent->EstVerbe())) return !Parmi(f, {35, 51, 129, 134, 139, 219});
    if (k == 205) return true;
    if (k == 68) return f != 292;
    return true;
}

}  // namespace

void EcrisEtiquetteForme(bdx::TamponMemoire& sortie, uint8_t code, const char* etiquette, uint16_t genre)
{
    if (etiquette == nullptr) return;
    // The elision depends on the label's first letter and decides both the article and the
    // contraction. With the "de" bit, "nom" in the masculine gives "du nom ", while "expression"
    // gives "de l’expression ".
    const bool voyelle = !EstConsonne(etiquette[0]);
    const bool masculin = genre == kGenreMasculin;
    bool absorbe = false;
    if ((code & kCodeFormeDe) != 0) {
        // absorbe records that "du" or "au" already contains the article, so that "le " is not
        // written a second time below. If both code bits are set, "de" wins.
        absorbe = masculin && !voyelle;
        Ecris(sortie, absorbe ? "du " : "de ");
    } else if ((code & kCodeFormeA) != 0) {
        absorbe = masculin && !voyelle;
        Ecris(sortie, absorbe ? "au " : "à "_mr);
    }
    // The vowel test comes before the gender test because "l’" serves both genders.
    if (voyelle)
        Ecris(sortie, "l’"_mr);
    else if (!masculin)
        Ecris(sortie, "la ");
    else if (!absorbe)
        Ecris(sortie, "le ");
    Ecris(sortie, etiquette);
    sortie.Mets(static_cast<unsigned char>(' '));
}

void EcrisForme(const Mot* mot, bdx::TamponMemoire& sortie, const char* forme, EtatEcritureMots& etat)
{
    if (mot == nullptr) return;
    // Once something has been written, a word with this state bit is passed over without touching
    // the state, so the pending separator or gap still applies to the next word.
    if (etat.monDejaEcrit && mot->AEtatBit1()) return;
    const char* debut = forme != nullptr ? forme : "";
    size_t n = std::strlen(debut);
    // After a gap the pending separator is dropped, including any withheld ending. The ellipsis is
    // written only between words: dependants left out before the first written word leave no
    // trace. A leading hyphen is removed, since the word it attached to is not there.
    if (etat.monApresLacune) {
        if (etat.monDejaEcrit) Ecris(sortie, " … "_mr);
        if (n >= 2 && debut[0] == '-') {
            ++debut;
            --n;
        }
    } else if (etat.monSeparateur != nullptr) {
        EcrisDouble(sortie, etat.monSeparateur, std::strlen(etat.monSeparateur));
    }
    // The separator is prepared for the next word, not written now, so the text never ends with a
    // stray space. Null joins the next form directly to this one.
    etat.monSeparateur = mot->DonneCodeFormeB() != 0 ? " " : nullptr;
    etat.monApresLacune = false;
    etat.monDejaEcrit = true;
    // The last two bytes are held back as the next separator. "va-t" followed by "-il" writes
    // "va", then "-t", then "-il"; if a gap or the end follows, only "va" remains. monSeparateur
    // then points into this same state, so the state must be passed by reference, not copied.
    if (n > 2 && debut[n - 2] == '-') {
        n -= 2;
        etat.mesCarsRetenus[0] = debut[n];
        etat.mesCarsRetenus[1] = debut[n + 1];
        etat.mesCarsRetenus[2] = 0;
        etat.monSeparateur = etat.mesCarsRetenus;
    }
    EcrisDouble(sortie, debut, n);
    if (mot->AIndicateurs(0x40000)) Ecris(sortie, " (sous-entendu)");
}

// The base form of the parent's code picks the rule. codeFils receives a value even when the
// answer is false: 5 unless RegleForme6 changes it. A null parent or child is refused.
bool EstFilsAEcrire(SArbre* parent, SArbre* fils, uint16_t f, uint8_t code, bool marque, bool imbrique,
                    SArbre* noeudReference, uint16_t codeInitial, uint8_t* codeFils)
{
    uint8_t nouveau = 5;
    bool accepte = false;
    const int b = DonneFormeDeBase(code);
    Mot* tete = parent != nullptr ? parent->DonneNoyau() : nullptr;
    const uint16_t k = tete != nullptr ? tete->DonneCategorie() : 0;
    // Functions 135 and 247 are left out in every base form, before any rule is consulted.
    if (parent == nullptr || fils == nullptr || f == 135 || f == 247) {
        accepte = false;
    } else if (f == 51 && (codeInitial == 4 || codeInitial == 6) && noeudReference != nullptr &&
               fils->DonneFin() == noeudReference->DonneFin()) {
        accepte = false;
    } else {
        switch (b) {
            case 4: {
                // A verb node headed by category 205 is handled as category 151 from here on. With
                // the same head but no verb node, the break leaves accepte false, so all its
                // dependants are omitted.
                uint16_t kk = k;
                if (kk == 205) {
                    if (!parent->EstVerbe()) break;
                    kk = 151;
                }
                if (kk == 51 || kk == 208) {
                    accepte = Parmi(f, {18, 23, 110}) || RegleForme6(parent, f, kk, &nouveau);
                } else if (kk == 35) {
                    accepte = Parmi(f, {18, 23}) || RegleForme6(parent, f, kk, &nouveau);
                } else if (kk == 36) {
                    accepte = f == 119;
                } else if (kk == 45) {
                    // Function 85 needs the agreement complement test on the parent in addition to
                    // its number; the other listed functions are enough by themselves, and what
                    // remains goes to the rule of base form 6.
                    accepte = (f == 85 && AComplementDAccord(parent)) || Parmi(f, {110, 116, 138, 184, 197, 234}) ||
                              RegleForme6(parent, f, kk, &nouveau);
                } else if (kk == 151) {
                    // Here the child's own head word can be enough: its category is tested before
                    // the function is considered.
                    const Mot* teteFils = fils->DonneNoyau();
                    accepte = (teteFils != nullptr && teteFils->EstCategorie108Ou146A150()) || f == 262 || f == 263 ||
                              RegleForme6(parent, f, kk, &nouveau);
                } else {
                    accepte = RegleForme6(parent, f, kk, &nouveau);
                }
                break;
            }
            // A nested node keeps all its dependants in this form; only at the top level are these
            // five functions left out.
            case 5: accepte = imbrique || !Parmi(f, {202, 203, 294, 295, 296}); break;
            case 6: accepte = RegleForme6(parent, f, k, &nouveau); break;
            case 7:
            case 9: accepte = RegleGenerale(parent, f, k, b); break;
            case 8:
                // Base form 8 is the general rule with a longer list of refused functions in front
                // of it.
                accepte =
                    !Parmi(f, {69, 95, 96, 97, 168, 179, 202, 203, 223, 224, 227, 229, 231, 247, 294, 295, 296}) &&
                    RegleGenerale(parent, f, k, b);
                break;
            case 10: accepte = marque; break;
            case 11:
                // Both functions depend on traits of the parent's head word, so a parent without a
                // head keeps nothing in this form.
                if (f == 193 && tete != nullptr && tete->ATrait(1370))
                    accepte = true;
                else
                    accepte = f == 85 && tete != nullptr && (tete->ATrait(1421) || tete->ATrait(2040));
                break;
            // Base forms 1 to 3 designate a single word and end up here: no dependant is kept.
            default: accepte = false;
        }
    }
    if (codeFils != nullptr) *codeFils = nouveau;
    return accepte;
}

void EcrisFils(bdx::TamponMemoire& sortie, uint8_t codeParent, EtatEcritureMots& etat, SArbre* parent, SArbre* fils,
               uint16_t fonction, bool marque, bool imbrique, SArbre* noeudReference, uint16_t codeInitial)
{
    uint8_t codeFils = 5;
    // Dependants are written without emphasis, so they get no antecedent clause of their own. A
    // refused one only sets the gap mark, and several in a row therefore produce a single
    // ellipsis.
    if (EstFilsAEcrire(parent, fils, fonction, codeParent, marque, imbrique, noeudReference, codeInitial, &codeFils))
        EcrisFormeMot(sortie, codeFils, fils, false, etat, true, noeudReference, codeInitial);
    else
        etat.monApresLacune = true;
}

void EcrisMots(SArbre* noeud, bdx::TamponMemoire& sortie, uint8_t code, EtatEcritureMots& etat, bool imbrique,
               SArbre* noeudReference, uint16_t codeInitial)
{
    if (noeud == nullptr) return;
    // The topmost node stays the reference during the whole descent, because EstFilsAEcrire
    // compares the end of a function 51 dependant with the end of that node.
    SArbre* reference = noeudReference != nullptr ? noeudReference : noeud;
    if (noeud->EstCoordination()) {
        // In text order: each conjunct written as the coordination itself
        // would be, the coordinators and shared dependants through the
        // selection.
        for (int i = 0; i < noeud->DonneNbFils(); ++i) {
            const typFils& e = noeud->DonneEntrees()[i];
            if (e.monFils == nullptr) continue;
            // Conjuncts skip the selection and keep the parent's code, whereas the other entries
            // can be refused and leave a gap. Entries flagged kSansEtendue are passed over without
            // marking a gap.
            if (e.maFonction == Coordonnant::kFonctionConjoint)
                EcrisFormeMot(sortie, code, e.monFils, false, etat, true, reference, codeInitial);
            else if (!e.A(typFils::kSansEtendue))
                EcrisFils(sortie, code, etat, noeud, e.monFils, e.maFonction, e.A(typFils::kMarque), imbrique,
                          reference, codeInitial);
        }
        return;
    }
    // The entries may be held by another node than the one rendered, but the selection below still
    // receives noeud as the parent.
    SArbre* porteur = noeud->DonneNoeudDesFils();
    if (porteur == nullptr) porteur = noeud;
    const int n = porteur->DonneNbFils();
    const typFils* entrees = porteur->DonneEntrees();
    int i = 0;
    // The loop stops at the first entry not flagged left, so it relies on left entries coming
    // first in the table. The index carries on into the second loop, which puts the head word
    // between the two sides.
    for (; i < n && entrees[i].A(typFils::kGauche); ++i) {
        const typFils& e = entrees[i];
        if (e.A(typFils::kSansEtendue)) continue;
        EcrisFils(sortie, code, etat, noeud, e.monFils, e.maFonction, e.A(typFils::kMarque), imbrique, reference,
                  codeInitial);
    }
    if (Mot* tete = noeud->DonneNoyau()) EcrisForme(tete, sortie, tete->DonneForme(), etat);
    for (; i < n; ++i) {
        const typFils& e = entrees[i];
        if (!e.A(typFils::kDroite) || e.A(typFils::kSansEtendue)) continue;
        EcrisFils(sortie, code, etat, noeud, e.monFils, e.maFonction, e.A(typFils::kMarque), imbrique, reference,
                  codeInitial);
    }
}

SArbre* DonneNoeudRepresente(SArbre* noeud)
{
    SArbre* antecedent = ResousNoeudRepresente(noeud, nullptr);
    return antecedent != noeud ? antecedent : nullptr;
}

bool EstAntecedentAMontrer(SArbre* noeud, SArbre* antecedent)
{
    if (noeud == nullptr || antecedent == nullptr || antecedent == noeud) return false;
    // A verb antecedent whose modes include bit 8 is never shown, even if the pronoun carries the
    // indicator tested below.
    if (antecedent->EstVerbe() && (antecedent->DonneModes() & 8) != 0) return false;
    const Mot* tete = noeud->DonneNoyau();
    if (tete == nullptr) return false;
    if (tete->AIndicateursOctet(16)) return true;
    if (tete->DonneCategorie() == 108) {
        const Mot* teteA = antecedent->DonneNoyau();
        // A clitic whose antecedent is the matching subject pronoun, such as "nous" for "nous",
        // would only repeat itself, so the clause is dropped unless the antecedent is a
        // coordination.
        const bool paire =
            teteA != nullptr && ((tete->EstLexie(lexie::nousClitique) && teteA->EstLexie(lexie::nousSujet)) ||
                                 (tete->EstLexie(365) && teteA->EstLexie(lexie::vousSujet)));
        return !(paire && !antecedent->EstCoordination());
    }
    return false;
}

void EcrisClauseAntecedent(bdx::TamponMemoire& sortie, SArbre* noeud)
{
    SArbre* antecedent = DonneNoeudRepresente(noeud);
    if (antecedent == nullptr || !EstAntecedentAMontrer(noeud, antecedent)) return;
    Ecris(sortie, " (mis pour \vG");
    // A fresh state keeps the separator and gap of the surrounding sentence out of the clause, and
    // leaves them unchanged for the words that follow it.
    EtatEcritureMots etat;
    SArbre* mots = antecedent->DonneNoeudDesFils();
    EcrisFormeMot(sortie, 6, mots != nullptr ? mots : antecedent, true, etat, false, nullptr, 6);
    Ecris(sortie, "\vg)");
}

void EcrisFormeMot(bdx::TamponMemoire& sortie, uint8_t code, const void* reference, bool emphase,
                   EtatEcritureMots& etat, bool imbrique, SArbre* noeudReference, uint16_t codeInitial)
{
    const int b = DonneFormeDeBase(code);
    const EtiquetteForme etiquette = DonneEtiquetteForme(code);
    Mot* mot = nullptr;
    SArbre* noeud = nullptr;
    // The code alone tells which type the untyped pointer has. Passing a node with a word code, or
    // the reverse, would make the cast wrong, with no check to catch it.
    if (EstCodeDeMot(code))
        mot = static_cast<Mot*>(const_cast<void*>(reference));
    else
        noeud = static_cast<SArbre*>(const_cast<void*>(reference));
    Mot* tete = mot != nullptr ? mot : (noeud != nullptr ? noeud->DonneNoyau() : nullptr);
    char tampon[Mot::kTailleTamponTexte];
    tampon[0] = 0;

    // The label.
    if (tete != nullptr && etiquette != EtiquetteForme::Aucune) {
        const char* texte = nullptr;
        uint16_t genre = kGenreMasculin;
        if (etiquette == EtiquetteForme::Categorie) {
            texte = tete->DonneEtiquetteEtGenre(&genre);
            // These replacements change the label's text only; the gender stays the one reported
            // with the category's own label.
            if (noeud != nullptr) {
                if (noeud->EstOrdinal())
                    texte = "numéral"_mr;
                else if (tete->EstCategorie(205) && noeud->EstVerbe())
                    texte = "verbe";
            }
        } else {
            // The test looks at the form the base form designates: written, entry, or else fixed.
            // A separator inside it gives "expression", feminine, and otherwise "mot", masculine,
            // so a "de" code yields "de l’expression " or "du mot ".
            bool compose = false;
            if (b == 1)
                compose = tete->FormeCouranteContientSeparateur();
            else if (b == 2)
                compose = ContientSeparateurMot(DonneFormeDeBase(tete, 2, tampon));
            else
                compose = tete->FormeContientSeparateur();
            texte = compose ? "expression" : "mot";
            genre = compose ? kGenreFeminin : kGenreMasculin;
        }
        EcrisEtiquetteForme(sortie, code, texte, genre);
    }

    if (emphase) Ecris(sortie, "\vG");
    if (mot != nullptr) {
        if (b >= 1 && b <= 3) EcrisForme(mot, sortie, DonneFormeDeBase(mot, b, tampon), etat);
        // The particle is written before the closing marker, so it is emphasised with the form it
        // completes.
        Ecris(sortie, DonneParticule(mot->DonneCategorie()));
        if (emphase) Ecris(sortie, "\vg");
    } else if (noeud != nullptr) {
        if (b >= 1 && b <= 3) {
            if (tete != nullptr) EcrisForme(tete, sortie, DonneFormeDeBase(tete, b, tampon), etat);
        } else {
            // Base form 5 is passed down as plain code 5, without the bits of the original code;
            // other codes go down whole.
            EcrisMots(noeud, sortie, b == 5 ? 5 : code, etat, imbrique,
                      noeudReference != nullptr ? noeudReference : noeud, codeInitial);
        }
        // The clause comes after the closing marker and only for an emphasised node, which limits
        // it to the designated node and spares its dependants.
        if (emphase) {
            Ecris(sortie, "\vg");
            EcrisClauseAntecedent(sortie, noeud);
        }
    } else if (emphase) {
        Ecris(sortie, "\vg");
    }
}
