/*
 * Turns the readings of a several-word query into results that link those words: combinations
 * containing them, definitions and locutions of one word that use another, and items of a third
 * lexeme that two of them share. Convertis drives the work: it selects readings, searches
 * combinations, loads each word's relations, then compares the words pair by pair. Findings meet
 * in mesGroupes, filed by AjouteAuResultat under a key element, and become sorted results at the
 * end. Lists read through mesSources are cached by lexeme and outlive a request, while the groups
 * and word lists are cleared at its start.
 */
#include "dictionaries/articles/XMLConvertisseurMultiMots.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/constants/VocabulaireArticles.h"
#include "base/containers/Liste.h"
#include "dictionaries/articles/SourcesMultiMotsMoteur.h"

using multimots::Element;
using multimots::ListeMultiMots;
using multimots::ResultatMultiMots;

namespace {

UniChaine A(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

UniChaine Nombre(long long n)
{
    return A(std::to_string(n).c_str());
}

const UniChaine& Souligne()
{
    return XMLVocConvMultiMots::kSouligne;
}

// The identifier prefixes (XMLVocMultiMots::kPrefixesId).
enum Prefixe {
    kMot = 1,
    kCombinatoire = 2,
    kLocution = 3,
    kLocutionFautive = 4,
    kSynonyme = 5,
    kAntonyme = 6,
    kDefinition = 7,
    kDefDuneLoc = 8,
    kDefDuneLocFautive = 9,
};
// The function hides the enum of the same name in ordinary lookup, so Prefixe(kMot) is a call
// whose enumerator converts to the table index. The index is not checked.
const UniChaine& Prefixe(int i)
{
    return XMLVocMultiMots::kPrefixesId[i];
}

// Scores add up 1.0, 1.7 and -0.3 in varying orders, so equal totals may differ in their last
// bits. Totals that really differ are at least 0.1 apart, far above the tolerance.
bool MemeScore(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

// Kinds of item of the analogy index's records.
constexpr int kGenreDefinition = 1;
// The kind also decides what the rank counts: definitions for 3 and 11, forms of the locution for
// 5 and 10.
constexpr int kGenreDefLocution = 3;
constexpr int kGenreDefLocutionFautive = 11;
constexpr int kGenreLocution = 5;
constexpr int kGenreLocutionFautive = 10;
constexpr int kGenreAntonyme = 9;

}  // namespace

// What names an item: its lexeme, kind and rank (the flags are not part of
// it).
std::tuple<std::uint32_t, std::uint8_t, std::uint16_t> XMLConvertisseurMultiMots::CleItem(const RelationMot& r)
{
    return {r.monNoMot, r.monType, r.monNumero};
}

XMLConvertisseurMultiMots::XMLConvertisseurMultiMots(Tas* tas)
    : XMLConvertisseurMultiMots(tas, std::make_unique<SourcesMultiMotsMoteur>(tas))
{}

// Takes ownership of the sources, which must not be null: the methods dereference mesSources
// without a test.
XMLConvertisseurMultiMots::XMLConvertisseurMultiMots(Tas* tas, std::unique_ptr<SourcesMultiMots> sources)
    : monTasRequete(tas), mesSources(std::move(sources))
{}

XMLConvertisseurMultiMots::~XMLConvertisseurMultiMots() = default;

// A null list gives an empty vector. The cast relies on the cells holding Mot pointers, and the
// vector does not own them.
std::vector<Mot*> XMLConvertisseurMultiMots::DonneLectures(Liste* liste)
{
    std::vector<Mot*> lectures;
    if (liste != nullptr)
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant)
            if (c->donnee != nullptr) lectures.push_back(static_cast<Mot*>(c->donnee));
    return lectures;
}

// Readings of one lexeme share one filled entry, and an empty answer is remembered too. The
// reference stays valid while other lexemes are added, since std::map does not move its nodes.
template <typename Listes, typename Remplis>
const Listes& XMLConvertisseurMultiMots::DonneEnCache(std::map<int, Listes>& cache, Mot* mot, Remplis remplis)
{
    const int lexie = mesSources->NoLexie(mot);
    auto it = cache.find(lexie);
    if (it == cache.end()) {
        it = cache.emplace(lexie, Listes{}).first;
        remplis(it->second);
    }
    return it->second;
}

// An empty id asks for the default one, built from the lexeme's number and form. Priority 2 is the
// highest set here: the relation searches lower it to 1 for a query word and 0 for a third lexeme
// before using the element as a key.
Element XMLConvertisseurMultiMots::DonneElementMot(Mot* mot, const UniChaine& id, int option)
{
    SourcesMultiMots& s = *mesSources;
    Element e;
    e.monType = 1;
    e.maChaine = s.FormeAffichee(mot, option);
    e.maCategorieLongue = s.EtiquetteLongue(mot);
    e.maCategorieCourte = s.EtiquetteCourte(mot);
    e.monNoLexie = static_cast<std::uint32_t>(s.NoLexie(mot));
    e.maPriorite = 2;
    e.monId = !id.EstVide() ? id : Prefixe(kMot) + Nombre(s.NoLexie(mot)) + Souligne() + s.FormeLexie(mot);
    return e;
}

// Ends are exclusive: 0-4 and 4-9 do not overlap, 0-5 and 4-9 do. A non-empty reading overlaps
// itself, which keeps ChercheDansMotsRequete from pairing a word with itself.
bool XMLConvertisseurMultiMots::Chevauchent(Mot* a, Mot* b)
{
    SourcesMultiMots& s = *mesSources;
    return !(s.Fin(a) <= s.Debut(b) || s.Fin(b) <= s.Debut(a));
}

// Finds or opens the key's group, records the query words it covers, then adds the element to the
// list for this type and relation. The number of readings kept becomes the result's cardinality in
// Convertis, so one word must not enter twice.
void XMLConvertisseurMultiMots::AjouteAuResultat(const Element& cle, std::uint8_t typeListe, std::uint8_t relation,
                                                 const Element& element, const std::vector<Mot*>& lectures)
{
    auto it = mesGroupes.find(cle);
    // With three query words, one can first serve as third lexeme to the other two (priority 0),
    // then be found as a query word (priority 1). Map keys are const, so the node is taken out,
    // given the new key and put back with its group intact. A lower priority does not replace a
    // higher one.
    if (it != mesGroupes.end() && it->first.maPriorite < cle.maPriorite) {
        auto noeud = mesGroupes.extract(it);
        noeud.key() = cle;
        it = mesGroupes.insert(std::move(noeud)).position;
    }
    if (it == mesGroupes.end()) it = mesGroupes.emplace(cle, GroupeMultiMots{}).first;
    GroupeMultiMots& groupe = it->second;
    SourcesMultiMots& s = *mesSources;
    for (Mot* m : lectures) {
        // Two readings of which one starts inside the other are one word.
        bool deja = false;
        // The first reading stored for a stretch of text stays: if 0-4 is there, 0-9 is dropped
        // although it is longer, while 5-9 is added.
        for (Mot* g : groupe.lectures) {
            const bool dedans = (s.Debut(m) >= s.Debut(g) && s.Debut(m) < s.Fin(g)) ||
                                (s.Debut(g) >= s.Debut(m) && s.Debut(g) < s.Fin(m));
            deja = deja || dedans;
        }
        if (deja) continue;
        // Inserting before the first later start keeps the group's readings in text order.
        auto ou = std::find_if(groupe.lectures.begin(), groupe.lectures.end(),
                               [&](Mot* g) { return s.Debut(g) > s.Debut(m); });
        groupe.lectures.insert(ou, m);
    }
    std::vector<ListeMultiMots>& listes = groupe.resultat.mesListes;
    auto liste = std::find_if(listes.begin(), listes.end(), [&](const ListeMultiMots& l) {
        return l.monType == typeListe && l.monSousType == relation;
    });
    if (liste == listes.end()) {
        listes.push_back(ListeMultiMots{typeListe, relation, {}});
        // push_back may have moved the storage, so the iterator is taken again.
        liste = listes.end() - 1;
    }
    auto [place, nouveau] = liste->mesElements.insert(element);
    if (!nouveau) {
        // The stored element stays; its spans become the union of both.
        auto noeud = liste->mesElements.extract(place);
        // A span already stored keeps its own flag, because emplace does not overwrite.
        for (const auto& [portee, drapeau] : element.mesSurlignements)
            noeud.value().mesSurlignements.emplace(portee, drapeau);
        liste->mesElements.insert(std::move(noeud));
    }
}

// A link word makes no entry of its own in a grouping; it is attached to a reading that follows.
// With a mark other than 0, a reading of these categories counts as an ordinary word.
bool XMLConvertisseurMultiMots::EstMotDeLiaison(Mot* mot)
{
    SourcesMultiMots& s = *mesSources;
    const std::uint16_t c = s.Categorie(mot);
    return (c == 4 || c == 154 || c == 329) && s.MarqueLecture(mot) == 0;
}

// Builds by recursion the ordered selections of non-overlapping eligible readings that start at
// debutMin or later; words may be skipped between entries. Each entry pairs a reading with the
// link word before it, or null, and the score sums the entries' weights: two plain readings give
// 2.0, a plain one then a linked one 2.7. A link received in `lien` goes to the first entry only.
std::vector<XMLConvertisseurMultiMots::Groupement> XMLConvertisseurMultiMots::ConstruisGroupements(
    std::int32_t debutMin, Mot* lien, int profondeur)
{
    SourcesMultiMots& s = *mesSources;
    std::vector<Groupement> sortie;
    Mot* premier = nullptr;
    for (Mot* m : mesEligibles) {
        if (s.Debut(m) < debutMin) continue;
        if (lien != nullptr) {
            // A link joins the next fitting word and its homographs, not words further on. This
            // counts on the readings being given in text order, since `premier` is the first one
            // accepted in list order.
            if (premier != nullptr && s.Debut(m) > s.Debut(premier)) continue;
            const std::uint16_t c = s.Categorie(m);
            const bool nominal = c == 45 || c == 51 || (c >= 108 && c <= 150);
            const bool infinitif = s.EstVerbe(m) && (s.Modes(m) & 16) != 0;
            if (!nominal && !infinitif) continue;
        }
        if (EstMotDeLiaison(m)) {
            if (lien == nullptr) {
                // The depth is unchanged because the link adds no entry. Another link word met
                // while one is pending is skipped.
                std::vector<Groupement> apres = ConstruisGroupements(s.Fin(m), m, profondeur);
                for (Groupement& g : apres) sortie.push_back(std::move(g));
            }
            continue;
        }
        // Marks being equal, a grouping that uses a link word outscores a plain one of the same
        // length and is tried earlier.
        double poids = lien != nullptr ? 1.7 : 1.0;
        if (s.MarqueLecture(m) != 0) poids -= 0.3;
        if (premier == nullptr) premier = m;
        // Depths 0 to 3 go on and depth 4 stops, which caps a grouping at five entries. The
        // reading is also stored alone below, so the beginnings of a longer grouping are groupings
        // too.
        if (profondeur <= 3) {
            for (Groupement& g : ConstruisGroupements(s.Fin(m), nullptr, profondeur + 1)) {
                Groupement n;
                n.entrees.push_back({m, lien});
                n.entrees.insert(n.entrees.end(), g.entrees.begin(), g.entrees.end());
                n.score = g.score + poids;
                sortie.push_back(std::move(n));
            }
        }
        Groupement seul;
        seul.entrees.push_back({m, lien});
        seul.score = poids;
        sortie.push_back(std::move(seul));
    }
    return sortie;
}

// Goes from the highest score down and keeps to the first score that finds something: if a
// grouping at 2.7 yields combinations, the others at 2.7 are still searched, but those at 2.0 are
// not.
void XMLConvertisseurMultiMots::ChercheCooccurrences()
{
    SourcesMultiMots& s = *mesSources;
    std::vector<Groupement> groupements = ConstruisGroupements(0, nullptr, 0);
    std::stable_sort(groupements.begin(), groupements.end(),
                     [](const Groupement& a, const Groupement& b) { return a.score > b.score; });
    double trouve = -1;
    std::set<std::int32_t> memo;  // the engine's, for the whole walk
    for (const Groupement& g : groupements) {
        if (g.entrees.size() > kNbLecturesGroupementMax) continue;
        // The list is sorted, so the remaining scores are no higher. A plain reading alone scores
        // 1.0 and is not searched; a single reading with its link (1.7) or two marked readings
        // (1.4) are.
        if (g.score <= 1.0 + 1e-9) break;
        if (trouve >= 0 && !MemeScore(trouve, g.score)) break;
        std::vector<combi2::CooccurrenceMultiMots> cooccurrences;
        s.ChercheCombinaisons(g.entrees, cooccurrences, memo);
        for (const combi2::CooccurrenceMultiMots& c : cooccurrences) {
            if (c.mots.empty() || c.mots[0] == nullptr) continue;
            // Set only for a combination with a first word, so that unusable answers do not stop
            // the descent to lower scores.
            trouve = g.score;
            Mot* premier = c.mots[0];
            Element cle;
            cle.monType = 8;
            cle.maChaine = c.texte;
            Element e;
            e.monType = 5;
            e.maChaine = c.exemple;
            // Stretches come as start and end and are stored as start and length: 4-9 becomes (4,
            // 5).
            for (const auto& [debut, fin] : c.etendues)
                if (fin > debut) e.mesSurlignements.emplace(std::make_pair(debut, fin - debut), 0);
            e.monAuteur = c.auteur;
            e.monOeuvre = c.oeuvre;
            e.monUrl = c.url;
            e.monNoLexie = static_cast<std::uint32_t>(s.NoLexie(premier));
            e.monId = Prefixe(kCombinatoire) + Nombre(s.NoLexie(premier)) + Souligne() + s.FormeLexie(premier) +
                      Souligne() + Nombre(c.numero);
            AjouteAuResultat(cle, 2, 0, e, c.mots);
        }
    }
}

// The work lists hold the caller's reading pointers, so the readings must stay alive during the
// call; null ones are skipped. Fewer than two distinct starts give a generator without results.
// With pressePapier and more than two, words are listed without any relation search.
std::unique_ptr<XMLGenerateurMultiMots> XMLConvertisseurMultiMots::Convertis(const UniChaine& requete,
                                                                             const std::vector<Mot*>& lectures,
                                                                             bool estVedetteVoisine, bool pressePapier)
{
    SourcesMultiMots& s = *mesSources;
    auto generateur = std::make_unique<XMLGenerateurMultiMots>(requete);
    mesGroupes.clear();
    mesEligibles.clear();
    mesMotsRequete.clear();
    mesRequete.clear();
    std::set<std::int32_t> debuts;
    // Words are counted by distinct start: two homographs at 0 and a reading at 5 make n = 2.
    for (Mot* m : lectures)
        if (m != nullptr && !s.EstLectureConstruite(m)) debuts.insert(s.Debut(m));
    const std::size_t n = debuts.size();
    const bool eclair = pressePapier && n > 2;
    generateur->monEstRechercheEclair = eclair;
    if (n < 2) return generateur;
    if (eclair) {
        for (Mot* m : lectures) {
            if (m == nullptr || s.EstLectureConstruite(m)) continue;
            // These groups receive no readings, so their results carry a cardinality of 0.
            mesGroupes[DonneElementMot(m, UniChaine(), 0)] = GroupeMultiMots{};
        }
    } else {
        std::set<std::int32_t> positions;
        std::set<std::pair<std::int32_t, std::int32_t>> eligibles;
        std::set<std::int32_t> lexies;
        for (Mot* m : lectures) {
            if (m == nullptr) continue;
            // The first 7 positions only, for the groupings as for the
            // relations: the number of groupings grows as the fifth power of
            // the readings taken.
            if (positions.count(s.Debut(m)) == 0) {
                // Only a new position is refused at the limit; further readings at a position
                // already taken still pass.
                if (static_cast<int>(positions.size()) >= kNbPositionsMax) continue;
                positions.insert(s.Debut(m));
            }
            const std::int32_t lexie = s.NoLexie(m);
            auto eligible = mesEligibilitesParLexie.find(lexie);
            // The first reading met decides for its lexeme, in later requests too. Link words are
            // let in even without combinations, since ConstruisGroupements needs them to raise the
            // weight of the reading they introduce.
            if (eligible == mesEligibilitesParLexie.end())
                eligible = mesEligibilitesParLexie.emplace(lexie, s.NbCombinaisons(m) > 0 || EstMotDeLiaison(m)).first;
            // A lexeme repeated in the query is eligible once at each position, but enters
            // mesRequete once, with its first reading.
            if (eligible->second && eligibles.insert({lexie, s.Debut(m)}).second) mesEligibles.push_back(m);
            if (lexies.insert(lexie).second) {
                mesMotsRequete.push_back(m);
                mesRequete.push_back(MotRequete{m, DonneElementMot(m, UniChaine(), 0), {}, {}});
            }
        }
        generateur->monEstVedetteVoisine = estVedetteVoisine;
        ChercheCooccurrences();
        for (MotRequete& w : mesRequete) {
            s.Relations(s.NoLexie(w.mot), w.relations);
            for (const RelationMot& r : w.relations) w.items.insert(CleItem(r));
        }
        // ChercheDansTiers reads the items of the other words as well, so the loop above must have
        // filled them all before the first comparison.
        for (const MotRequete& w : mesRequete) {
            ChercheDansMotsRequete(w);
            ChercheDansTiers(w);
        }
    }
    if (!mesGroupes.empty()) {
        for (auto& [cle, groupe] : mesGroupes) {
            ResultatMultiMots r;
            r.maCardinalite = static_cast<std::uint32_t>(groupe.lectures.size());
            r.mesElements.insert(cle);
            r.mesListes = groupe.resultat.mesListes;
            generateur->mesResultats.push_back(std::move(r));
        }
        std::stable_sort(generateur->mesResultats.begin(), generateur->mesResultats.end(),
                         [&](const ResultatMultiMots& a, const ResultatMultiMots& b) {
                             return CompareResultatsMultiMots(requete, a, b);
                         });
    } else {
        // No link was found: each reading kept becomes a result of its own, without lists, in the
        // order given.
        for (Mot* m : lectures) {
            if (m == nullptr || s.EstLectureConstruite(m)) continue;
            ResultatMultiMots r;
            r.mesElements.insert(DonneElementMot(m, UniChaine(), 0));
            generateur->mesResultats.push_back(std::move(r));
        }
    }
    return generateur;
}

// `porteur` has the definition in its article; w and v are the query words it brings together. A
// plain definition is filed under cleMot, but a locution's definition goes under the locution,
// which takes over only cleMot's priority. finId ends the id with the query lexemes that led here.
void XMLConvertisseurMultiMots::AjouteDefinition(const RelationMot& r, Mot* porteur, const Element& cleMot,
                                                 std::uint32_t lexie, const UniChaine& finId, Mot* w, Mot* v)
{
    const int genre = r.monType;
    const UniChaine noPorteur = Nombre(mesSources->NoLexie(porteur));
    UniChaine definition, locution;
    if (genre == kGenreDefinition)
        DonneDefinitionDeMot(porteur, r.monNumero, definition);
    else if (genre == kGenreDefLocution)
        DonneDefinitionDeLocution(porteur, r.monNumero, definition, locution);
    else
        DonneDefinitionDeLocutionFautive(porteur, r.monNumero, definition, locution);
    Element cle = cleMot;
    if (genre != kGenreDefinition) {
        cle = Element();
        cle.monType = genre == kGenreDefLocution ? 3 : 4;
        cle.maChaine = locution;
        cle.monId =
            Prefixe(genre == kGenreDefLocution ? kLocution : kLocutionFautive) + noPorteur + Souligne() + locution;
        cle.monNoLexie = lexie;
        cle.maPriorite = cleMot.maPriorite;
    }
    Element e;
    e.monType = genre == kGenreDefinition ? 5 : genre == kGenreDefLocution ? 6 : 7;
    e.maChaine = definition;
    e.mesSurlignements = DonneSurlignements(definition, {w, v});
    e.monNoLexie = lexie;
    e.monId = Prefixe(genre == kGenreDefinition    ? kDefinition
                      : genre == kGenreDefLocution ? kDefDuneLoc
                                                   : kDefDuneLocFautive) +
              noPorteur + Souligne() + Nombre(r.monNumero) + finId;
    AjouteAuResultat(cle, 2, 0, e, {w, v});
}

// The locution forms the key, and the element under it shows the entry's first definition, or an
// empty text if there is none. The shared id does not depend on w, unlike the ids made by
// AjouteDefinition.
void XMLConvertisseurMultiMots::AjouteLocution(const RelationMot& r, Mot* porteur, std::uint32_t lexie, Mot* w, Mot* v)
{
    const bool fautive = r.monType == kGenreLocutionFautive;
    UniChaine locution, definition;
    if (!fautive)
        DonneLocution(porteur, r.monNumero, locution, definition);
    else
        DonneLocutionFautive(porteur, r.monNumero, locution, definition);
    const UniChaine id =
        Prefixe(fautive ? kLocutionFautive : kLocution) + Nombre(mesSources->NoLexie(porteur)) + Souligne() + locution;
    Element cle;
    cle.monType = fautive ? 4 : 3;
    cle.maChaine = locution;
    cle.monId = id;
    cle.monNoLexie = lexie;
    Element e;
    e.monType = fautive ? 7 : 6;
    e.maChaine = definition;
    e.monId = id;
    e.monNoLexie = lexie;
    AjouteAuResultat(cle, 2, 0, e, {w, v});
}

// A record of w names the lexeme whose article holds the item. When that lexeme is another query
// word v, the item is looked up by rank in v's own lists. Synonym and antonym kinds are passed
// over here.
void XMLConvertisseurMultiMots::ChercheDansMotsRequete(const MotRequete& w)
{
    SourcesMultiMots& s = *mesSources;
    for (const RelationMot& r : w.relations) {
        for (const MotRequete& v : mesRequete) {
            if (Chevauchent(w.mot, v.mot)) continue;
            if (static_cast<std::int32_t>(r.monNoMot) != s.NoLexie(v.mot)) continue;
            const int genre = r.monType;
            if (genre == kGenreDefinition || genre == kGenreDefLocution || genre == kGenreDefLocutionFautive) {
                Element cle = v.element;
                cle.maPriorite = 1;
                AjouteDefinition(r, v.mot, cle, r.monNoMot, Souligne() + Nombre(s.NoLexie(w.mot)), w.mot, v.mot);
            } else if (genre == kGenreLocution || genre == kGenreLocutionFautive) {
                AjouteLocution(r, v.mot, static_cast<std::uint32_t>(s.NoLexie(v.mot)), w.mot, v.mot);
            }
        }
    }
}

// Finds items of a third lexeme that both w and v lead to. If each has a record for lexeme 50,
// kind 1, rank 2, they share the definition of rank 2 of lexeme 50. A pair is met from both sides,
// with w and v exchanged.
void XMLConvertisseurMultiMots::ChercheDansTiers(const MotRequete& w)
{
    SourcesMultiMots& s = *mesSources;
    const std::int32_t noW = s.NoLexie(w.mot);
    for (const RelationMot& r : w.relations) {
        for (const MotRequete& v : mesRequete) {
            const std::int32_t noV = s.NoLexie(v.mot);
            if (noV == noW || Chevauchent(w.mot, v.mot)) continue;
            // The same item among V's records (met once, however many of its
            // records name it).
            if (v.items.count(CleItem(r)) == 0) continue;
            const std::int32_t t = static_cast<std::int32_t>(r.monNoMot);
            // Definitions and locutions belonging to w or v are handled by ChercheDansMotsRequete.
            if (t == noW || t == noV) continue;
            // A lexeme the analyser gives no reading of is passed over.
            Mot* cible = s.LectureDeLexie(t);
            if (cible == nullptr) continue;
            const int genre = r.monType;
            if (genre == kGenreDefinition || genre == kGenreDefLocution || genre == kGenreDefLocutionFautive) {
                Element cle = DonneElementMot(cible, UniChaine(), 0);
                cle.maPriorite = 0;
                AjouteDefinition(r, cible, cle, static_cast<std::uint32_t>(t),
                                 Souligne() + Nombre(noW) + Souligne() + Nombre(noV), w.mot, v.mot);
            } else if (genre == kGenreLocution || genre == kGenreLocutionFautive) {
                AjouteLocution(r, cible, static_cast<std::uint32_t>(noW), w.mot, v.mot);
            } else if (genre >= 6 && genre <= 9) {
                const bool antonyme = genre == kGenreAntonyme;
                UniChaine synonyme;
                DonneSynonymeLocution(cible, r.monNumero, antonyme, synonyme);
                // Kinds 6 to 9 become relations 1 to 4. The first three read the synonym list, the
                // last the antonym list.
                const std::uint8_t relation = static_cast<std::uint8_t>(genre - 5);
                Element cle;
                cle.monType = 2;
                cle.monSousType = relation;
                cle.maChaine = synonyme;
                const UniChaine id = Prefixe(antonyme ? kAntonyme : kSynonyme) + Nombre(t) + Souligne() + synonyme;
                Element e = DonneElementMot(cible, id, (r.monAttribut & 1) != 0 ? 32 : 0);
                AjouteAuResultat(cle, 4, relation, e, {w.mot, v.mot});
            }
        }
    }
}

// Spans are given as start and length. With the forms "pomme de terre" and "pomme", the longer
// takes positions 0 to 13, so "pomme" at 0 is refused, yet a separate "pomme" later in the text
// still gets its span.
std::map<std::pair<std::int32_t, std::int32_t>, std::uint8_t> XMLConvertisseurMultiMots::DonneSurlignements(
    const UniChaine& texte, const std::vector<Mot*>& mots)
{
    std::map<std::pair<std::int32_t, std::int32_t>, std::uint8_t> sortie;
    if (texte.EstVide()) return sortie;
    // The forms, longest first: at one position the longest wins.
    std::vector<UniChaine> formes;
    for (Mot* m : mots)
        for (const UniChaine& f : Formes(m))
            if (!f.EstVide()) formes.push_back(f);
    std::stable_sort(formes.begin(), formes.end(),
                     [](const UniChaine& a, const UniChaine& b) { return a.Longueur() > b.Longueur(); });
    // Positions inside a tag take no span.
    const std::u16string_view v = texte.Vue();
    std::vector<bool> balise(v.size(), false);
    // The inner loop advances the same index and marks the closing bracket too. A tag left open
    // masks the rest of the text.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == u'<')
            for (; i < v.size(); ++i) {
                balise[i] = true;
                if (v[i] == u'>') break;
            }
    std::vector<bool> pris(v.size(), false);
    for (const UniChaine& f : formes) {
        const int l = f.Longueur();
        int position = 0;
        for (int debut = 0; texte.ContientMotEntier(f, &position, debut, UniChaine::kOptionCasse);
             debut = position + 1) {
            // The bound is tested first to keep the indexes below in range. A refused place does
            // not end the search, which resumes one position further.
            bool libre = position + l <= static_cast<int>(v.size());
            for (int k = position; libre && k < position + l; ++k) libre = !balise[k] && !pris[k];
            if (!libre) continue;
            for (int k = position; k < position + l; ++k) pris[k] = true;
            sortie.emplace(std::make_pair(position, l), 0);
        }
    }
    return sortie;
}

const ListesDefinitionsMot& XMLConvertisseurMultiMots::Definitions(Mot* mot)
{
    // The lambda runs only when the lexeme is not cached yet, and inside the call, so its captured
    // references do not outlive their targets.
    return DonneEnCache(mesDefinitionsParLexie, mot, [&](ListesDefinitionsMot& l) { mesSources->Definitions(mot, l); });
}

const ListesSynonymesMot& XMLConvertisseurMultiMots::Synonymes(Mot* mot)
{
    return DonneEnCache(mesSynonymesParLexie, mot, [&](ListesSynonymesMot& l) { mesSources->Synonymes(mot, l); });
}

const std::set<UniChaine>& XMLConvertisseurMultiMots::Formes(Mot* mot)
{
    return DonneEnCache(mesFormesParLexie, mot, [&](std::set<UniChaine>& l) { mesSources->Formes(mot, l); });
}

// The rank runs through the blocks as one sequence from 0: with blocks of 3 and 2 definitions,
// rank 4 becomes 1 in the second block. A rank out of range leaves the string empty.
void XMLConvertisseurMultiMots::DonneDefinitionDeMot(Mot* mot, int rang, UniChaine& definition)
{
    definition.Vide();
    for (const std::vector<UniChaine>& bloc : Definitions(mot).definitions) {
        if (rang >= 0 && rang < static_cast<int>(bloc.size())) {
            definition = bloc[static_cast<std::size_t>(rang)];
            return;
        }
        rang -= static_cast<int>(bloc.size());
    }
}

// `comptes` picks the list the rank counts in, `premier` the list whose first text goes with it.
// If the counted lists hold 2 and 1 texts, rank 2 becomes 0 in the second entry. Out of range,
// both outputs stay empty.
void XMLConvertisseurMultiMots::DonneDansEntrees(const std::vector<ListesDefinitionsMot::Entree>& entrees, int rang,
                                                 TexteEntree comptes, TexteEntree premier, UniChaine& texte,
                                                 UniChaine& compagnon)
{
    texte.Vide();
    compagnon.Vide();
    for (const ListesDefinitionsMot::Entree& e : entrees) {
        const std::vector<UniChaine>& liste = e.*comptes;
        if (rang >= 0 && rang < static_cast<int>(liste.size())) {
            texte = liste[static_cast<std::size_t>(rang)];
            if (!(e.*premier).empty()) compagnon = (e.*premier).front();
            return;
        }
        rang -= static_cast<int>(liste.size());
    }
}

// The locution returned is the entry's first form, even when the entry has several.
void XMLConvertisseurMultiMots::DonneDefinitionDeLocution(Mot* mot, int rang, UniChaine& definition,
                                                          UniChaine& locution)
{
    DonneDansEntrees(Definitions(mot).locutions, rang, &ListesDefinitionsMot::Entree::definitions,
                     &ListesDefinitionsMot::Entree::formes, definition, locution);
}

void XMLConvertisseurMultiMots::DonneDefinitionDeLocutionFautive(Mot* mot, int rang, UniChaine& definition,
                                                                 UniChaine& locution)
{
    DonneDansEntrees(Definitions(mot).locutionsFautives, rang, &ListesDefinitionsMot::Entree::definitions,
                     &ListesDefinitionsMot::Entree::formes, definition, locution);
}

// Here the rank counts forms, and the definition is the entry's first. A definition's rank used
// here could name another entry wherever the two lists differ in length.
void XMLConvertisseurMultiMots::DonneLocution(Mot* mot, int rang, UniChaine& locution, UniChaine& definition)
{
    DonneDansEntrees(Definitions(mot).locutions, rang, &ListesDefinitionsMot::Entree::formes,
                     &ListesDefinitionsMot::Entree::definitions, locution, definition);
}

void XMLConvertisseurMultiMots::DonneLocutionFautive(Mot* mot, int rang, UniChaine& locution, UniChaine& definition)
{
    DonneDansEntrees(Definitions(mot).locutionsFautives, rang, &ListesDefinitionsMot::Entree::formes,
                     &ListesDefinitionsMot::Entree::definitions, locution, definition);
}

// Out of range, `synonyme` keeps what the caller had in it, whereas the definition lookups clear
// their outputs first.
bool XMLConvertisseurMultiMots::DonneSynonymeLocution(Mot* mot, int rang, bool antonyme, UniChaine& synonyme)
{
    const ListesSynonymesMot& l = Synonymes(mot);
    const std::vector<UniChaine>& liste = antonyme ? l.antonymes : l.synonymes;
    if (rang < 0 || rang >= static_cast<int>(liste.size())) return false;
    synonyme = liste[static_cast<std::size_t>(rang)];
    return true;
}
