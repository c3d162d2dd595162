// The assembly of a word's etymologies from the records of the etymology
// data: the texts of the words, languages and senses, the multi-word groups,
// the building of one etymology from a reference, its resolution, and the
// merges, drops and ordering of a word's etymologies.
#include <cstring>
#include <string>

#include "base/containers/Tas.h"
#include "base/huffman/CodeHuffmanUniChaineDiacro.h"
#include "dictionaries/CurseurOctets.h"
#include "dictionaries/DicoDiacro.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"

using diacro::AvecCertitude;
using diacro::Etymologie;
using diacro::Langue;
using diacro::MotSimple;
using diacro::Parrain;
using diacro::Sens;
using ListeMots = bdx::ListeT<MotSimple>;
using ListeParrains = bdx::ListeT<Parrain>;

namespace {

// The literals of this code are UTF-8, while the strings that come from the lexicon are converted
// from MacRoman in ResoudMot; mixing the two up would garble the accented letters.
UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// Looks at the first character once lowercased and stripped of its accent, so "État" counts as
// beginning with "e". The letter y counts as a vowel, h does not, and an empty text gives false.
bool CommenceParVoyelle(const UniChaine& t)
{
    if (t.EstVide()) return false;
    const UniChaine base = t.SousChaine(0, 1).DonneChaineMinusculiseSansAccents();
    if (base.EstVide()) return false;
    const UniChar c = base[0];
    return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u' || c == u'y';
}

// Whether a category label is a feminine noun: the labels begin with
// "nom", "verbe", "pronom", "déterminant", "préfixe", "suffixe" (masculine)
// or "préposition", "conjonction", "locution", "particule", "forme",
// "contraction" (feminine); those beginning with a vowel take "De l’"
// whatever their gender.
bool EtiquetteFeminine(const UniChaine& etiquette)
{
    // A prefix test, so a longer label such as "locution adverbiale" is recognised too. A label
    // outside this list is treated as masculine by the caller.
    for (const char* f : {"préposition", "conjonction", "locution", "particule", "forme", "contraction"})
        if (etiquette.CommencePar(U(f))) return true;
    return false;
}

// Options of the lexicon's canonical form: the rectified spelling, the
// traditional one.
constexpr uint16_t kOptionRectifiee = 0x40;
constexpr uint16_t kOptionTraditionnelle = 0;

// Accent- and case-blind comparisons of the range rule.
constexpr int kSansAccentsNiCasse = UniChaine::kOptionAccents | UniChaine::kOptionCasse;

}  // namespace

// ---- Texts of the records

void DicoDiacro::ResoudMot(Analex* analex, MotSimple& mot)
{
    // The mutex is recursive because ResoudParrain, ResoudGroupes and DonneEtymologies already
    // hold it when they come here.
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    // A marker stands for a place in a group and has no text to look up; it leaves before its
    // complement or inflection indexes are considered.
    if (mot.EstMarqueur()) return;
    if ((mot.drapeaux & MotSimple::kFormeDuFichier) != 0) {
        // With this flag noMot is an index into the forms section of the data, where 0 is a valid
        // entry. Without it noMot is a lexicon number, and 0 or less means no word.
        if (mot.noMot >= 0) mot.texte = TexteIndexe(kFormes, static_cast<std::uint32_t>(mot.noMot), true);
    } else if (analex != nullptr && mot.noMot > 0) {
        int longueur = 0;
        const char* definition = analex->DonneDefinition(mot.noMot, &longueur);
        if (definition != nullptr && longueur > 0) {
            // The copy gives a terminated string of exactly longueur bytes. It serves for the
            // reading, as the last fallback for the text, and as the reference spelling for the
            // interval further down.
            const std::string entree(definition, static_cast<std::size_t>(longueur));
            Analex::ArgumentDonneMot argument;
            argument.noLexie = mot.noMot;
            Mot* lecture = analex->DonneMot(entree.c_str(), longueur, 1, &argument, 6, monTas.get());
            if (lecture != nullptr) {
                char tampon[Mot::kTailleTamponTexte];
                // Both spellings are written through the same tampon, so the result is copied out
                // at once; a null form becomes an empty string.
                const auto forme = [&](uint16_t options) {
                    const char* f = lecture->DonneFormeCanonique(options, tampon);
                    return std::string(f != nullptr ? f : "");
                };
                // A canonical form is accepted when the lexicon can read it back with the same
                // word number.
                const auto reconnue = [&](const std::string& f) {
                    return !f.empty() && analex->DonneMot(f.c_str(), static_cast<int>(f.size()), 1, &argument, 6,
                                                          monTas.get()) != nullptr;
                };
                const bool rectifiee = RectifieePreferee();
                // The preferred spelling comes first. If it is not read back, the other one
                // replaces it as soon as it is not empty, without being checked itself. The
                // entry's own spelling serves when both forms are empty.
                std::string choisie = forme(rectifiee ? kOptionRectifiee : kOptionTraditionnelle);
                if (!reconnue(choisie)) {
                    const std::string autre = forme(rectifiee ? kOptionTraditionnelle : kOptionRectifiee);
                    if (!autre.empty()) choisie = autre;
                }
                if (choisie.empty()) choisie = entree;
                UniChaine texte(choisie.c_str(), UniChaine::kCodageMacRoman);
                texte.NormaliseApostrophe(0x2019);
                mot.rang = lecture->DonneRang();
                const char* etiquette = lecture->DonneEtiquetteEtGenre(nullptr);
                mot.etiquetteCategorie = UniChaine(etiquette != nullptr ? etiquette : "", UniChaine::kCodageMacRoman);
                // The article is stored ready to be put before the label, with its trailing space
                // unless it is elided: "adverbe" gives "De l’", "préposition" gives "De la ",
                // "nom" gives "Du ". An empty label falls through to "Du ".
                if (CommenceParVoyelle(mot.etiquetteCategorie))
                    mot.articleCategorie = U("De l’");
                else if (EtiquetteFeminine(mot.etiquetteCategorie))
                    mot.articleCategorie = U("De la ");
                else
                    mot.articleCategorie = U("Du ");
                // The affix flags are added to those read from the record; a flag already set is
                // not cleared by another category.
                const std::uint16_t categorie = lecture->DonneCategorie();
                if (categorie == 2) mot.drapeaux |= MotSimple::kPrefixe;
                if (categorie == 3) mot.drapeaux |= MotSimple::kSuffixe;
                const UniChaine origine(entree.c_str(), UniChaine::kCodageMacRoman);
                // The interval was counted on the entry's spelling, but the text shown may be
                // another spelling of different length. The branches below move the interval onto
                // the new text, or go back to the old text when that cannot be done. Words with
                // several intervals do not pass through here.
                if ((mot.drapeaux & MotSimple::kIntervalles) != 0 && mot.intervalles.DonneTaille() == 1) {
                    diacro::Intervalle& r = mot.intervalles[0];
                    const int lo = origine.Longueur();
                    // Brings the bounds into 0 <= s <= e <= lo. With lo = 6, an interval 8..9
                    // becomes the empty 6..6, and a reversed 4..2 becomes 4..4.
                    const int s = r.debut < lo ? r.debut : lo;
                    const int e = r.fin < lo ? (r.fin > s ? r.fin : s) : lo;
                    const UniChaine partie = origine.SousChaine(s, e - s);
                    // Rectified spelling may join what a hyphen separated. For "porte-monnaie"
                    // shown as "portemonnaie", the part 5..13 is "-monnaie"; it is not found as
                    // such, but "monnaie" is found at 5 and the interval becomes 5..12.
                    const UniChaine sansTirets = partie.Remplace(U("-"), UniChaine());
                    int p = 0;
                    if (texte == origine) {
                    } else if (!partie.EstVide() && texte.Contient(partie, &p)) {
                        // The bounds are stored on eight bits, so positions in a word have to stay
                        // within 0 to 255.
                        r = diacro::Intervalle{static_cast<std::uint8_t>(p),
                                               static_cast<std::uint8_t>(p + partie.Longueur())};
                    } else if (!sansTirets.EstVide() && texte.Contient(sansTirets, &p)) {
                        r = diacro::Intervalle{static_cast<std::uint8_t>(p),
                                               static_cast<std::uint8_t>(p + sansTirets.Longueur())};
                    } else if (texte.CommencePar(partie, kSansAccentsNiCasse)) {
                    } else if (e == lo) {
                        // The part ran to the end of the entry, so what precedes it serves as the
                        // anchor. For "connaître" shown as "connaitre", the part 4..9 is "aître";
                        // the text begins with "conn", and the interval runs from 4 to the end of
                        // the new text.
                        const UniChaine avant = origine.SousChaine(0, s);
                        if (texte.CommencePar(avant, kSansAccentsNiCasse))
                            r = diacro::Intervalle{static_cast<std::uint8_t>(avant.Longueur()),
                                                   static_cast<std::uint8_t>(texte.Longueur())};
                        else
                            texte = origine;
                    } else if (s == 0) {
                        // The mirror case: the part began the entry, so what follows it is the
                        // anchor. For "oignon" shown as "ognon", the part 0..2 is "oi"; the text
                        // ends with "gnon", four letters out of five, and the interval becomes
                        // 0..1.
                        const UniChaine apres = origine.SousChaine(e);
                        if (texte.TerminePar(apres, kSansAccentsNiCasse))
                            r = diacro::Intervalle{0, static_cast<std::uint8_t>(texte.Longueur() - apres.Longueur())};
                        else
                            texte = origine;
                    } else {
                        // A part in the middle that is not found has no anchor at either end. The
                        // entry's spelling is kept, so that the interval still designates the
                        // right letters.
                        texte = origine;
                    }
                }
                mot.texte = texte;
            }
        }
        // The heap given to DonneMot is emptied after the last use of lecture and its strings.
        // Callers resolve words in loops, so it does not grow from one word to the next; nothing
        // else left in it outlives a call to this method.
        monTas->Vide();
    }
    // Complement and inflection texts come from the data's own sections, so they are read even
    // without an analex or when the word was not found in the lexicon.
    if ((mot.drapeaux & MotSimple::kComplement) != 0 && mot.indexComplement >= 0)
        mot.texteComplement = TexteIndexe(kComplements, static_cast<std::uint32_t>(mot.indexComplement), true);
    if ((mot.drapeaux & MotSimple::kFlexions) != 0) {
        if (mot.indexFlexion2 >= 0)
            mot.texteFlexion2 = TexteIndexe(kFlexions2, static_cast<std::uint32_t>(mot.indexFlexion2), true);
        if (mot.indexFlexion1 >= 0)
            mot.texteFlexion1 = TexteIndexe(kFlexions1, static_cast<std::uint32_t>(mot.indexFlexion1), true);
        // The article depends on the first inflection text: "première personne du singulier" takes
        // "à la ", "infinitif" takes "à l’", "participe passé" takes "au ". The three persons are
        // tested by name because they are feminine and begin with a consonant. An empty text gets
        // "au ".
        const UniChaine& f = mot.texteFlexion1;
        if (f.CommencePar(U("première personne")) || f.CommencePar(U("deuxième personne")) ||
            f.CommencePar(U("troisième personne")))
            mot.articleFlexion = U("à la ");
        else if (CommenceParVoyelle(f))
            mot.articleFlexion = U("à l’");
        else
            mot.articleFlexion = U("au ");
    }
}

// Fills a language from its ID. The whole record is read into local variables first, in the order
// in which it is stored, so an unknown ID or a truncated record leaves the language as it was.
void DicoDiacro::ResoudLangue(Langue& langue)
{
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    CurseurOctets c(nullptr, 0);
    if (langue.id < 0 || !PositionneIndexee(kLangues, static_cast<std::uint32_t>(langue.id), c)) return;
    UniChaine second, nom;
    std::uint8_t drapeaux = 0;
    std::uint32_t groupe = 0, guide = 0;
    if (!c.LisTexte(*monCode, second) || !c.LisTexte(*monCode, nom) || !c.LisOctet(drapeaux) ||
        !c.LisCompact32(groupe) || !c.LisCompact32(guide))
        return;
    langue.secondNom = second;
    langue.nom = nom;
    langue.drapeaux = drapeaux;
    langue.nomGroupe = TexteIndexe(kNomsLangues, groupe, true);
    // 0xFFFF means that the language has no guide. It stays in place when the guide service is
    // absent or finds no index for the rule, and an index is kept only if it lies below that
    // value.
    langue.indexGuide = 0xFFFF;
    if (ServicesGuides* guides = DonneServicesGuides(); guides != nullptr) {
        const int index = guides->DonneIndexGuidePourRegle(static_cast<int>(guide & 0xFFFF));
        if (index >= 0 && index < 0xFFFF) langue.indexGuide = static_cast<std::uint16_t>(index);
    }
}

// Resolves the words before applying the groups, because a group's joined text is made from
// resolved texts. The languages are reduced last, since replacing etymons by a group can remove
// languages as well.
void DicoDiacro::ResoudParrain(Analex* analex, Parrain& parrain)
{
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    for (unsigned long i = 0; i < parrain.etymons.DonneTaille(); ++i) ResoudMot(analex, parrain.etymons[i].valeur);
    for (unsigned long i = 0; i < parrain.langues.DonneTaille(); ++i) ResoudLangue(parrain.langues[i].valeur);
    for (unsigned long i = 0; i < parrain.sens.DonneTaille(); ++i) {
        Sens& s = parrain.sens[i].valeur;
        // The first number indexes the sense names and may be 0. The three others index the
        // complements, and there 0 means that there is none.
        if (s.numeros[0] >= 0) s.textes[0] = TexteIndexe(kNomsSens, static_cast<std::uint32_t>(s.numeros[0]), true);
        for (int k = 1; k < 4; ++k)
            if (s.numeros[k] > 0)
                s.textes[k] = TexteIndexe(kComplements, static_cast<std::uint32_t>(s.numeros[k]), true);
    }
    AppliqueGroupes(parrain);
    // One language entry can stand for all the etymons, so identical entries are reduced to the
    // first. Languages 5, 5, 5 of equal certainty become a single 5, whereas 5, 5, 7 are left
    // alone, as are equal IDs of different certainty.
    if (parrain.langues.DonneTaille() > 1) {
        bool memes = true;
        for (unsigned long i = 1; i < parrain.langues.DonneTaille() && memes; ++i)
            memes = parrain.langues[i].valeur.id == parrain.langues[0].valeur.id &&
                    parrain.langues[i].certitude == parrain.langues[0].certitude;
        if (memes) {
            bdx::ListeT<AvecCertitude<Langue>> une(1);
            une.AjouteFin(parrain.langues[0]);
            parrain.langues = std::move(une);
        }
    }
}

// ---- Group entries

namespace {

// The groups over a list of `taille()` words reached by mot(i): at each
// position, the first group (in file order) whose members match the words
// from there replaces them by its word (or by the affix matched, joined with
// the group's last member); a group never replaces the whole list.
// remplace(i, word) sets word i, enleve(i) removes word i.
template <class Taille, class Acces, class Remplace, class Enleve>
void AppliqueGroupesA(const bdx::ListeT<diacro::GroupeMots>& groupes, Taille taille, Acces mot, Remplace remplace,
                      Enleve enleve)
{
    // The size is asked again at each turn because applying a group shortens the list.
    for (unsigned long i = 0; i < taille(); ++i) {
        for (unsigned long g = 0; g < groupes.DonneTaille(); ++g) {
            const diacro::GroupeMots& groupe = groupes[g];
            const unsigned long n = groupe.membres.DonneTaille();
            // Skips an empty group, one that would run past the end, and one as long as the list.
            // In a list of three words, a group of two can apply at position 0 or 1, a group of
            // three nowhere.
            if (n == 0 || taille() < i + n || taille() <= n) continue;
            long affixe = -1;
            bool correspond = true;
            for (unsigned long k = 0; k < n && correspond; ++k) {
                const MotSimple& membre = groupe.membres[k];
                const MotSimple& m = mot(i + k);
                // A marker among the members accepts any affix. Its position in the list is kept,
                // because the text of the replacement may be made from that affix.
                if (membre.EstMarqueur()) {
                    correspond = m.EstAffixe();
                    if (correspond) affixe = static_cast<long>(i + k);
                } else {
                    correspond = membre.EstMemeMot(m);
                }
            }
            if (!correspond) continue;
            if (!groupe.mot.EstMarqueur()) {
                remplace(i, groupe.mot);
            } else if (affixe >= 0) {
                // Works on a copy of the affix: its own text is saved in texteGroupe before the
                // joined text overwrites it, and its other fields go along into the replacement.
                MotSimple joint = mot(static_cast<unsigned long>(affixe));
                joint.texteGroupe = joint.texte;
                joint.texte = diacro::JoinsElision(joint.texte, groupe.membres[n - 1].texte);
                remplace(i, joint);
            }
            // Each removal shifts the rest down, so the next word to remove is again at i + 1; a
            // group of three removes there twice. The word put at i is not matched again, and the
            // scan goes on with the word after it.
            for (unsigned long k = 1; k < n; ++k) enleve(i + 1);
            break;
        }
    }
}

}  // namespace

void DicoDiacro::AppliqueGroupes(ListeMots& mots) const
{
    AppliqueGroupesA(
        mesGroupes, [&] { return mots.DonneTaille(); }, [&](unsigned long i) -> const MotSimple& { return mots[i]; },
        [&](unsigned long i, const MotSimple& m) { mots[i] = m; }, [&](unsigned long i) { diacro::EnleveA(mots, i); });
}

// Languages and senses run parallel to the etymons when they have several entries, so the entry of
// a removed etymon goes with it. A single entry holds for the whole source and stays: with three
// etymons and one language, removing an etymon leaves that language in place.
void DicoDiacro::AppliqueGroupes(Parrain& parrain) const
{
    AppliqueGroupesA(
        mesGroupes, [&] { return parrain.etymons.DonneTaille(); },
        [&](unsigned long i) -> const MotSimple& { return parrain.etymons[i].valeur; },
        [&](unsigned long i, const MotSimple& m) { parrain.etymons[i].valeur = m; },
        [&](unsigned long i) {
            diacro::EnleveA(parrain.etymons, i);
            if (parrain.langues.DonneTaille() > 1 && i < parrain.langues.DonneTaille())
                diacro::EnleveA(parrain.langues, i);
            if (parrain.sens.DonneTaille() > 1 && i < parrain.sens.DonneTaille()) diacro::EnleveA(parrain.sens, i);
        });
}

// Has to run before any group is applied, since the joined text of an affix group uses the
// resolved text of its last member. The work is done once, so the analex of the first call is the
// one that counts.
void DicoDiacro::ResoudGroupes(Analex* analex)
{
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    if (mesGroupesSontResolus) return;
    for (unsigned long g = 0; g < mesGroupes.DonneTaille(); ++g) {
        for (unsigned long k = 0; k < mesGroupes[g].membres.DonneTaille(); ++k)
            ResoudMot(analex, mesGroupes[g].membres[k]);
        ResoudMot(analex, mesGroupes[g].mot);
    }
    mesGroupesSontResolus = true;
}

// ---- Reading the records

bool DicoDiacro::LisParrain(CurseurOctets& c, Parrain& parrain) const
{
    std::uint8_t separateur = 0;
    // A separator beyond Sep_ET is refused, which keeps the conversion below within the
    // enumeration. When false is returned the source may be partly filled, and the caller has to
    // discard it.
    if (!c.LisOctet(separateur) || separateur > diacro::Sep_ET || !c.LisOctet(parrain.drapeaux)) return false;
    parrain.separateur = static_cast<diacro::Separateur>(separateur);
    std::uint32_t n = 0;
    // An etymon takes its flags and its certainty, a language its ID and
    // its certainty, a sense four numbers and its certainty.
    if (!c.LisCompte(n, 3)) return false;
    for (std::uint32_t i = 0; i < n; ++i) {
        AvecCertitude<MotSimple> e;
        std::uint8_t certitude = 0;
        if (!LisMot(c, e.valeur) || !c.LisOctet(certitude)) return false;
        // Any nonzero byte means uncertain.
        e.certitude = certitude != 0 ? diacro::Cert_Incertain : diacro::Cert_Certain;
        parrain.etymons.AjouteFin(e);
    }
    if (!c.LisCompte(n, 2)) return false;
    for (std::uint32_t i = 0; i < n; ++i) {
        AvecCertitude<Langue> l;
        std::uint32_t id = 0;
        std::uint8_t certitude = 0;
        if (!c.LisCompact32(id) || !c.LisOctet(certitude)) return false;
        // An ID too large for a signed number turns negative here, and ResoudLangue then ignores
        // it.
        l.valeur.id = static_cast<std::int32_t>(id);
        l.certitude = certitude != 0 ? diacro::Cert_Incertain : diacro::Cert_Certain;
        parrain.langues.AjouteFin(l);
    }
    // The 5 is the smallest size of an entry: four compact numbers of at least one byte each, and
    // the certainty byte.
    if (!c.LisCompte(n, 5)) return false;
    for (std::uint32_t i = 0; i < n; ++i) {
        AvecCertitude<Sens> s;
        for (int k = 0; k < 4; ++k) {
            std::uint32_t v = 0;
            if (!c.LisCompact32(v)) return false;
            s.valeur.numeros[k] = static_cast<std::int32_t>(v);
        }
        std::uint8_t certitude = 0;
        if (!c.LisOctet(certitude)) return false;
        s.certitude = certitude != 0 ? diacro::Cert_Incertain : diacro::Cert_Certain;
        parrain.sens.AjouteFin(s);
    }
    return true;
}

// Reads the list of sources at an index. The caller's list is replaced only once every source has
// been read; on failure, and for index 0, it is left untouched.
bool DicoDiacro::LisParrains(std::uint32_t index, ListeParrains& parrains)
{
    if (index == 0) return true;  // no sources
    CurseurOctets c(nullptr, 0);
    if (!PositionneDansSection(mesScindees[1], index, c)) return false;
    std::uint32_t n = 0;
    if (!c.LisCompte(n, 5)) return false;
    ListeParrains lus(n == 0 ? 1 : n);
    for (std::uint32_t i = 0; i < n; ++i) {
        Parrain p;
        if (!LisParrain(c, p)) return false;
        lus.AjouteFin(p);
    }
    parrains = std::move(lus);
    return true;
}

// Reads the word, its decomposition, and then the word's own sources, which are stored elsewhere
// and reached through indexSources. An index of 0 there gives a word without sources, which is not
// a failure. After a false return, mot may be partly filled.
bool DicoDiacro::LisEtymologieMot(std::uint32_t index, diacro::EtymologieMot& mot)
{
    CurseurOctets c(nullptr, 0);
    if (!PositionneDansSection(mesScindees[2], index, c)) return false;
    std::uint32_t n = 0;
    if (!c.LisCompact32(mot.indexSources) || !LisMot(c, mot) || !c.LisCompte(n, 2)) return false;
    for (std::uint32_t i = 0; i < n; ++i) {
        MotSimple m;
        if (!LisMot(c, m)) return false;
        mot.decoupure.AjouteFin(m);
    }
    return LisParrains(mot.indexSources, mot.parrains);
}

bool DicoDiacro::LisRenvois(std::int32_t mot, bdx::ListeT<diacro::RenvoiEtymologie>& renvois)
{
    CurseurOctets c = CurseurSection(kRenvois);
    std::uint8_t nombre = 0;
    std::uint32_t n = 0;
    // The nombre byte is read only to reach the count behind it. References are added to the list
    // as they are read, so after a false return the list may hold some of them and must not be
    // used.
    if (!ChercheCle(mot, mesRenvois, c) || !c.LisOctet(nombre) || !c.LisCompte(n, 4)) return false;
    for (std::uint32_t i = 0; i < n; ++i) {
        diacro::RenvoiEtymologie r;
        for (int k = 0; k < 4; ++k)
            if (!c.LisCompact32(r.numeros[k])) return false;
        renvois.AjouteFin(r);
    }
    return true;
}

// ---- One etymology

namespace {

// True for an empty list as well, so ConstruisEtymologie tests for emptiness before it relies on
// this.
bool TousAuxiliaires(const ListeParrains& p)
{
    for (unsigned long i = 0; i < p.DonneTaille(); ++i)
        if (!p[i].EstAuxiliaire()) return false;
    return true;
}

bool UnADrapeau(const ListeParrains& p, std::uint8_t drapeau)
{
    for (unsigned long i = 0; i < p.DonneTaille(); ++i)
        if ((p[i].drapeaux & drapeau) != 0) return true;
    return false;
}

// The order counts: the same sources in another order are not the same list.
bool MemesParrains(const ListeParrains& a, const ListeParrains& b)
{
    if (a.DonneTaille() != b.DonneTaille()) return false;
    for (unsigned long i = 0; i < a.DonneTaille(); ++i)
        if (!a[i].EstIdentique(b[i])) return false;
    return true;
}

// The order key, the word's flags and parrainsPropres are left out of the comparison.
bool EstIdentique(const Etymologie& a, const Etymologie& b)
{
    return diacro::MemesMots(a.decoupure, b.decoupure) && MemesParrains(a.parrains, b.parrains) &&
           MemesParrains(a.parrainsLies, b.parrainsLies);
}

// When several sources share the first one's languages, only the first
// keeps them.
void PartageLangues(ListeParrains& p)
{
    // A single source with other languages leaves all of them as they are. The entries are dropped
    // only when every source repeats the first one's, and not at all when the first source is
    // auxiliary.
    if (p.DonneTaille() < 2 || p[0].EstAuxiliaire()) return;
    for (unsigned long i = 1; i < p.DonneTaille(); ++i)
        if (!p[i].MemesLangues(p[0])) return;
    for (unsigned long i = 1; i < p.DonneTaille(); ++i) p[i].langues = bdx::ListeT<AvecCertitude<Langue>>();
}

}  // namespace

// Builds an etymology from the records without reading any text, which is left to
// ResoudEtymologie. The reference gives two lists of sources, s1 and s2, where 0 means none, and
// the word's record w. A failed read gives false, and the caller drops the reference.
bool DicoDiacro::ConstruisEtymologie(const diacro::RenvoiEtymologie& renvoi, Etymologie& e)
{
    const std::uint32_t s1 = renvoi.numeros[1], s2 = renvoi.numeros[2], w = renvoi.numeros[3];
    diacro::EtymologieMot mot;
    if (!LisEtymologieMot(w, mot)) return false;
    ListeParrains l1, l2;
    if (!LisParrains(s1, l1)) return false;
    if (s2 != 0 && !LisParrains(s2, l2)) return false;
    // 2. The decomposition, the order key, the word's flags.
    e.decoupure = mot.decoupure;
    // A word without the key flag gets 0, the same value for all such words, so they can be merged
    // with each other in DonneEtymologies.
    e.cleOrdre = (mot.drapeaux & MotSimple::kCleOrdre) != 0 ? mot.cleOrdre : 0;
    e.drapeauxMot = static_cast<std::uint8_t>(mot.drapeaux & 0xFF);
    // 3. The sources: the word's own unless they are all auxiliary.
    const bool propres = mot.parrains.DonneTaille() > 0;
    const bool propresAuxiliaires = propres && TousAuxiliaires(mot.parrains);
    if (propres && !propresAuxiliaires) {
        e.parrains = mot.parrains;
        e.parrainsPropres = 1;
    } else if (propres) {
        e.parrains = mot.parrains;
        diacro::AjouteTous(e.parrains, l1);
        e.parrainsPropres = 0;
    } else {
        e.parrains = l1;
        e.parrainsPropres = 0;
    }
    // 4. The second sources, and the linked sources.
    if (s2 != 0) {
        // The second sources fill an empty list, push out one that is entirely auxiliary, or else
        // become the linked sources. With own source A, s1 giving B and s2 giving C, the result is
        // A linked to C, and B is not used.
        if (e.parrains.DonneTaille() == 0) {
            e.parrains = l2;
        } else if (TousAuxiliaires(e.parrains)) {
            e.parrainsLies = e.parrains;
            e.parrains = l2;
        } else {
            e.parrainsLies = l2;
        }
    } else if (l1.DonneTaille() > 0 && propres && !propresAuxiliaires) {
        // Without second sources, l1 is linked to the word's own sources. In the other two cases
        // l1 is already among the sources and would be said twice.
        e.parrainsLies = l1;
    }
    // 5. A decomposition that explains the word leaves no linked source.
    if (diacro::EstDecoupureAIntervalles(e) || diacro::EstDecoupureDeMots(e) || diacro::AParrainDAffixes(e)) {
        e.parrainsLies = ListeParrains();
        // With several parts, the decomposition replaces the sources too; with a single part, the
        // sources remain.
        if (e.decoupure.DonneTaille() > 1) {
            e.parrains = ListeParrains();
            e.parrainsPropres = 0;
        }
    }
    // 6. Marked linked sources win; marked sources become linked ones.
    if (UnADrapeau(e.parrainsLies, Parrain::kLie)) {
        ListeParrains gardes;
        for (unsigned long i = 0; i < e.parrainsLies.DonneTaille(); ++i)
            if ((e.parrainsLies[i].drapeaux & Parrain::kLie) != 0) gardes.AjouteFin(e.parrainsLies[i]);
        e.parrainsLies = std::move(gardes);
    }
    // Runs after the filter above and only if no linked source exists. Marked sources are then
    // moved over in their order, and the unmarked ones remain.
    if (e.parrainsLies.DonneTaille() == 0 && UnADrapeau(e.parrains, Parrain::kLie)) {
        ListeParrains restent;
        for (unsigned long i = 0; i < e.parrains.DonneTaille(); ++i)
            (((e.parrains[i].drapeaux & Parrain::kLie) != 0) ? e.parrainsLies : restent).AjouteFin(e.parrains[i]);
        e.parrains = std::move(restent);
    }
    // 7. A source may suppress the linked sources.
    if (UnADrapeau(e.parrains, Parrain::kSupprimeLies)) e.parrainsLies = ListeParrains();
    // 8. Unmarked sources first.
    {
        // Two passes keep the order within each kind: with a and c marked, a, b, c, d becomes b,
        // d, a, c. Marked sources can still be here only if step 6 already found linked ones.
        ListeParrains ordonnes;
        for (int marque = 0; marque < 2; ++marque)
            for (unsigned long i = 0; i < e.parrains.DonneTaille(); ++i)
                if (((e.parrains[i].drapeaux & Parrain::kLie) != 0) == (marque == 1)) ordonnes.AjouteFin(e.parrains[i]);
        e.parrains = std::move(ordonnes);
    }
    // 9. A source may clear the inflection flag of the linked etymons.
    if (UnADrapeau(e.parrains, Parrain::kSansFlexionLies))
        for (unsigned long i = 0; i < e.parrainsLies.DonneTaille(); ++i)
            for (unsigned long k = 0; k < e.parrainsLies[i].etymons.DonneTaille(); ++k)
                e.parrainsLies[i].etymons[k].valeur.drapeaux &= static_cast<std::uint16_t>(~MotSimple::kFlexions);
    return true;
}

// Turns the numbers of a built etymology into texts and removes what would be repeated. The texts
// come first because the groups and the final joining compare and combine resolved words.
// ResoudGroupes must have run before.
void DicoDiacro::ResoudEtymologie(Analex* analex, Etymologie& e)
{
    // 1. Texts.
    for (unsigned long i = 0; i < e.decoupure.DonneTaille(); ++i) ResoudMot(analex, e.decoupure[i]);
    for (unsigned long i = 0; i < e.parrains.DonneTaille(); ++i) ResoudParrain(analex, e.parrains[i]);
    // 2. Shared languages.
    PartageLangues(e.parrains);
    // 3. The linked sources: resolved, without the auxiliary ones.
    {
        ListeParrains lies;
        for (unsigned long i = 0; i < e.parrainsLies.DonneTaille(); ++i) {
            // Auxiliary sources that step 4 of ConstruisEtymologie moved to the linked list are
            // dropped here.
            ResoudParrain(analex, e.parrainsLies[i]);
            if (!e.parrainsLies[i].EstAuxiliaire()) lies.AjouteFin(e.parrainsLies[i]);
        }
        e.parrainsLies = std::move(lies);
        PartageLangues(e.parrainsLies);
    }
    // 4. A linked source that a source contains says nothing more.
    {
        ListeParrains lies;
        for (unsigned long i = 0; i < e.parrainsLies.DonneTaille(); ++i) {
            bool contenu = false;
            for (unsigned long k = 0; k < e.parrains.DonneTaille() && !contenu; ++k)
                contenu = e.parrains[k].Contient(e.parrainsLies[i]);
            if (!contenu) lies.AjouteFin(e.parrainsLies[i]);
        }
        e.parrainsLies = std::move(lies);
    }
    // 5. The groups of the decomposition.
    AppliqueGroupes(e.decoupure);
    // 6. A decomposition that begins with the single source's etymons joins
    // them.
    if (e.parrains.DonneTaille() != 1) return;
    Parrain& p = e.parrains[0];
    const unsigned long n = p.etymons.DonneTaille();
    // The decomposition must hold at least as many parts as the source has etymons, and the first
    // parts must match them one by one; otherwise both are kept as they are.
    if (e.decoupure.DonneTaille() < n) return;
    for (unsigned long i = 0; i < n; ++i) {
        const MotSimple& etymon = p.etymons[i].valeur;
        const MotSimple& m = e.decoupure[i];
        // An inflected etymon may differ from the part in its other fields, so the same text is
        // enough for it.
        if (!etymon.EstMemeMot(m) && !((etymon.drapeaux & MotSimple::kFlexions) != 0 && etymon.texte == m.texte))
            return;
    }
    // Etymons a, b and parts a, b, c give etymons a, b, c. Each added etymon brings an empty sense
    // to go with it; the languages are not extended.
    for (unsigned long i = n; i < e.decoupure.DonneTaille(); ++i) {
        AvecCertitude<MotSimple> ajoute;
        ajoute.valeur = e.decoupure[i];
        p.etymons.AjouteFin(ajoute);
        p.sens.AjouteFin(AvecCertitude<Sens>{});
    }
    // Emptied even when nothing was added, since the parts then merely repeat the etymons.
    e.decoupure = ListeMots();
}

// ---- Merges

namespace {

template <class T, class Egal>
bool MemesListes(const bdx::ListeT<T>& a, const bdx::ListeT<T>& b, Egal egal)
{
    if (a.DonneTaille() != b.DonneTaille()) return false;
    for (unsigned long i = 0; i < a.DonneTaille(); ++i)
        if (!egal(a[i], b[i])) return false;
    return true;
}

// Compares the ID and the certainty; the resolved names play no part.
bool MemeLangue(const AvecCertitude<Langue>& a, const AvecCertitude<Langue>& b)
{
    return a.valeur.id == b.valeur.id && a.certitude == b.certitude;
}

bool MemeSens(const AvecCertitude<Sens>& a, const AvecCertitude<Sens>& b)
{
    return a.valeur.MemesNumeros(b.valeur) && a.certitude == b.certitude;
}

// One entry per etymon when a source has several etymons and one entry.
template <class T>
void Repete(bdx::ListeT<T>& liste, unsigned long nbEtymons)
{
    // Needed before two lists are joined: a single entry holds for all the etymons of its own
    // source, and would be taken for that of one etymon once other entries follow it.
    if (nbEtymons <= 1 || liste.DonneTaille() != 1) return;
    const T seule = liste[0];
    for (unsigned long i = 1; i < nbEtymons; ++i) liste.AjouteFin(seule);
}

// Equal lists are left as they are. Otherwise each is first spread over its own etymons: with L
// for the two etymons of a, and M for the one of b, the result is L, L, M.
template <class T, class Egal>
void FusionneListes(Parrain& a, bdx::ListeT<T> Parrain::*membre, const Parrain& b, Egal egal)
{
    bdx::ListeT<T>& la = a.*membre;
    bdx::ListeT<T> lb = b.*membre;
    if (la.DonneTaille() <= 1 && lb.DonneTaille() <= 1 && MemesListes(la, lb, egal)) return;
    if (MemesListes(la, lb, egal)) return;
    Repete(la, a.etymons.DonneTaille());
    Repete(lb, b.etymons.DonneTaille());
    diacro::AjouteTous(la, lb);
}

// Languages and senses are merged before the etymons are added, because the spreading relies on
// the number of etymons that a had at the start. An etymon already present with the same certainty
// is not added again.
void FusionneLies(Parrain& a, const Parrain& b)
{
    FusionneListes(a, &Parrain::langues, b, MemeLangue);
    FusionneListes(a, &Parrain::sens, b, MemeSens);
    for (unsigned long i = 0; i < b.etymons.DonneTaille(); ++i) {
        bool tient = false;
        for (unsigned long k = 0; k < a.etymons.DonneTaille() && !tient; ++k)
            tient =
                a.etymons[k].valeur.EstMemeMot(b.etymons[i].valeur) && a.etymons[k].certitude == b.etymons[i].certitude;
        if (!tient) a.etymons.AjouteFin(b.etymons[i]);
    }
}

// Position of the first part that carries the merge-order flag, or -1 when none does.
long PremierOrdreFusion(const Etymologie& e)
{
    for (unsigned long i = 0; i < e.decoupure.DonneTaille(); ++i)
        if ((e.decoupure[i].drapeaux & MotSimple::kOrdreFusion) != 0) return static_cast<long>(i);
    return -1;
}

// Source D of R into source C of X.
void FusionneSources(Parrain& c, const Parrain& d, const Etymologie& r, const Etymologie& x)
{
    const bool languesDifferent = !MemesListes(c.langues, d.langues, MemeLangue);
    const bool sensDifferent = !MemesListes(c.sens, d.sens, MemeSens);
    // The source whose flagged part stands later in the decomposition goes last. With r flagged at
    // part 1 and x at part 0, d is appended to c. On a tie, including -1 on both sides, the first
    // entries of d go in front: b merged with a gives a, b.
    if (PremierOrdreFusion(r) > PremierOrdreFusion(x)) {
        if (languesDifferent) diacro::AjouteTous(c.langues, d.langues);
        if (sensDifferent) diacro::AjouteTous(c.sens, d.sens);
        diacro::AjouteTous(c.etymons, d.etymons);
    } else {
        if (languesDifferent && d.langues.DonneTaille() > 0) diacro::InsereA(c.langues, 0, d.langues[0]);
        if (sensDifferent && d.sens.DonneTaille() > 0) diacro::InsereA(c.sens, 0, d.sens[0]);
        if (d.etymons.DonneTaille() > 0) diacro::InsereA(c.etymons, 0, d.etymons[0]);
    }
}

}  // namespace

// Gives the etymologies of a word, or false when the data's header was not read, the word is
// excluded, or no reference yields anything. The caller's list is left alone until references have
// been found, and then starts afresh.
bool DicoDiacro::DonneEtymologies(Analex* analex, std::int32_t noMot, bdx::ListeT<Etymologie>& etymologies)
{
    std::lock_guard<std::recursive_mutex> verrou(monVerrou);
    if (!monEnteteEstLu || EstExclu(noMot)) return false;
    ResoudGroupes(analex);
    bdx::ListeT<diacro::RenvoiEtymologie> renvois;
    if (!LisRenvois(noMot, renvois) || renvois.DonneTaille() == 0) return false;
    etymologies = bdx::ListeT<Etymologie>();
    for (unsigned long n = 0; n < renvois.DonneTaille(); ++n) {
        Etymologie r;
        if (!ConstruisEtymologie(renvois[n], r)) continue;  // a damaged reference gives nothing
        bool abandonne = false;
        // Checked before the resolution, which spares looking up the texts of an exact repetition.
        for (unsigned long j = 0; j < etymologies.DonneTaille() && !abandonne; ++j)
            abandonne = EstIdentique(etymologies[j], r);
        if (abandonne) continue;
        ResoudEtymologie(analex, r);
        // The loop has no step of its own: each branch advances j, removes the entry at j, or
        // gives up r.
        for (unsigned long j = 0; j < etymologies.DonneTaille() && !abandonne;) {
            Etymologie& x = etymologies[j];
            // Only etymologies with the same order key and the same decomposition are candidates
            // for a merge; the others stay side by side.
            if (x.cleOrdre != r.cleOrdre || !diacro::MemesMots(x.decoupure, r.decoupure)) {
                ++j;
                continue;
            }
            if (MemesParrains(x.parrains, r.parrains)) {
                // Of two etymologies with the same sources, the one without linked sources wins.
                // If that is r, x is removed and r is appended after the loop; j stays put, and x
                // must not be used after the removal.
                if (r.parrainsLies.DonneTaille() == 0) {
                    diacro::EnleveA(etymologies, j);  // the next record takes its place
                } else if (x.parrainsLies.DonneTaille() == 0) {
                    abandonne = true;
                } else if (x.parrainsLies.DonneTaille() == 1 && r.parrainsLies.DonneTaille() == 1) {
                    FusionneLies(x.parrainsLies[0], r.parrainsLies[0]);
                    abandonne = true;
                } else {
                    ++j;
                }
            } else {
                // One source on each side can be merged into one. With more, no common source can
                // be stated, and x keeps just its decomposition. Either way the linked sources go,
                // and r is absorbed into x.
                if (x.parrains.DonneTaille() == 1 && r.parrains.DonneTaille() == 1) {
                    FusionneSources(x.parrains[0], r.parrains[0], r, x);
                    x.parrainsLies = ListeParrains();
                } else {
                    x.parrains = ListeParrains();
                    x.parrainsLies = ListeParrains();
                }
                abandonne = true;
            }
        }
        if (!abandonne) etymologies.AjouteFin(r);
    }
    // The bounds of the sort are inclusive, and the test also keeps the size minus one from
    // wrapping around on an empty list. Smaller keys come first.
    if (etymologies.DonneTaille() > 1)
        etymologies.TrieEtendue(0, etymologies.DonneTaille() - 1,
                                [](const Etymologie& a, const Etymologie& b) { return a.cleOrdre < b.cleOrdre; });
    return etymologies.DonneTaille() > 0;
}
