// The combinations dictionary's queries: the combinations of one word by
// sense, group and prototype, and the multi-word search.

#include <algorithm>
#include <map>

#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/GroupesCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"
#include "engine/lexicon/combi/TexteCombi.h"

namespace combi2 {

namespace {

// The records of one group with the smallest priority seen for each.
using RecordsGroupe = std::map<Combi*, int>;
using GroupesSens = std::map<GroupeCombi, RecordsGroupe>;

GroupeCombi CleGroupe(int code, int classe)
{
    // Code 0 takes order 99 instead of 0; other codes are their own order, so code 7 gives order
    // 7.
    GroupeCombi g;
    g.code = static_cast<uint8_t>(code);
    g.classe = static_cast<uint8_t>(classe);
    g.ordre = code == 0 ? 99 : code;
    return g;
}

bool EstRelationVerbale(int r)
{
    return r == 3 || r == 4 || r == 5 || r == 6 || r == 7 || r == 8 || r == 13 || r == 19;
}

// Adds a link under its group seen from node a (cote 0: a is the dependent),
// the link belonging to the node proprio.
void AjouteGroupe(GroupesSens& groupes, Combi& combi, LienCombi& lien, NoeudCombi& proprio, NoeudCombi& a,
                  NoeudCombi& b, int cote, int profondeur)
{
    const int code = DonneGroupe(lien, cote, a, b, false);
    // The priority starts as the depth and grows with the penalties below. ChoisisPrototypes
    // accepts only priority 1 as a prototype, so a link that touches the root and takes no penalty
    // qualifies, while one penalty brings it to 2 and rules it out.
    int priorite = profondeur;
    const int r = lien.maRelation;
    if (proprio.mesLiens.size() > 1) {
        // A verb with several links files a verbal relation only if a sibling link is a subject,
        // or, for relations 4, 5 and 8, a non-head dependent in relation 6, 7, 13 or 19, or, for 5
        // alone, a non-head 4 or 8. Without such a sibling the link is left out of the groups;
        // with one, relation 5 at depth 1 gets priority 2.
        if (proprio.EstVerbe() && EstRelationVerbale(r)) {
            bool trouve = false;
            for (const auto& autre : proprio.mesLiens) {
                if (autre.get() == &lien) continue;
                const int r2 = autre->maRelation;
                const bool tete = autre->monNoeud->A(kBitTete);
                if (r2 == R_Combi_Sujet || r2 == R_Combi_SujetReel ||
                    ((r == 4 || r == 5 || r == 8) && !tete && (r2 == 6 || r2 == 7 || r2 == 13 || r2 == 19)) ||
                    (r == 5 && !tete && (r2 == 4 || r2 == 8))) {
                    trouve = true;
                    break;
                }
            }
            if (!trouve) return;
            ++priorite;
        }
        if (r != R_Combi_Coord) {
            for (const auto& autre : proprio.mesLiens)
                if (autre.get() != &lien && autre->maRelation == R_Combi_Coord) {
                    ++priorite;
                    break;
                }
        }
    }
    RecordsGroupe& records = groupes[CleGroupe(code, a.maClasse)];
    // A record can reach the same group through several marked nodes or links; the smallest
    // priority wins.
    const auto it = records.find(&combi);
    if (it == records.end())
        records.emplace(&combi, priorite);
    else
        it->second = std::min(it->second, priorite);
}

void ParcoursGroupes(GroupesSens& groupes, Combi& combi, NoeudCombi& n, int profondeur,
                     const ExceptionsCombi& exceptions)
{
    // Only marked nodes file links, but the recursion at the end visits the whole tree, so a
    // marked word below another is found too. The parent link is filed at the node's own depth,
    // the links to dependents one level deeper.
    if (n.estMarque) {
        if (n.monParent && n.monLienParent)
            AjouteGroupe(groupes, combi, *n.monLienParent, *n.monParent, n, *n.monParent, 0, profondeur);
        // A verb that governs the head word is filed through its links to head-marked dependents
        // only.
        const bool teteSeule = n.EstVerbe() && n.ALienTete();
        for (auto& l : n.mesLiens) {
            if (teteSeule && !l->monNoeud->A(kBitTete)) continue;
            // For verbs in the exception list, a subject link counts only when it is the verb's
            // sole link.
            if (l->maRelation == R_Combi_Sujet && n.EstVerbe() && n.mesLiens.size() > 1 &&
                exceptions.EstVerbeSujetSecondaire(n.maLexie))
                continue;
            AjouteGroupe(groupes, combi, *l, n, n, *l->monNoeud, 1, profondeur + 1);
        }
    }
    for (auto& l : n.mesLiens) ParcoursGroupes(groupes, combi, *l->monNoeud, profondeur + 1, exceptions);
}

// A record and its variants, depth first.
void ListeVariantes(Combi* c, std::vector<Combi*>& liste)
{
    // The record c itself is not listed. The recursion ends because ChoisisPrototypes hangs a
    // record only under one with strictly fewer nodes.
    for (Combi* v : c->mesVariantes) {
        liste.push_back(v);
        ListeVariantes(v, liste);
    }
}

bool AvantParScore(const Combi* a, const Combi* b)
{
    // Equal scores fall back on the record number, so the result does not depend on the pointer
    // order of the maps.
    if (a->monScore != b->monScore) return a->monScore > b->monScore;
    return a->monNoCombi < b->monNoCombi;
}

// The prototypes of every group of one sense; the count of distinct records
// shown.
int ChoisisPrototypes(GroupesSens& groupes, CarteGroupes& sortie)
{
    // Within a group, a record whose tree contains that of a smaller one becomes its variant. A
    // record that is not absorbed becomes a prototype if its priority is 1; otherwise it is left
    // out of the group with the variants hung on it. This set spans the groups, so a record shown
    // in two counts once.
    std::set<Combi*> montres;
    std::vector<Combi*> touches;
    for (auto& [cle, records] : groupes) {
        // Records by decreasing node count, then decreasing score.
        std::vector<Combi*> ordre;
        for (auto& [c, p] : records) ordre.push_back(c);
        std::sort(ordre.begin(), ordre.end(), [](const Combi* a, const Combi* b) {
            if (a->monNbNoeuds != b->monNbNoeuds) return a->monNbNoeuds > b->monNbNoeuds;
            return AvantParScore(a, b);
        });
        // A record q can only be contained in p when every lexeme of q is in
        // p: each smaller record is indexed by its node count and by one of
        // its lexemes (the largest), and p only meets the records indexed
        // under its own lexemes. Within a bucket the candidates keep their
        // order, so the first container found is the one a full scan finds.
        std::map<std::pair<int, uint32_t>, std::vector<size_t>> index;
        std::vector<std::vector<uint32_t>> lexies(ordre.size());
        for (size_t i = 0; i < ordre.size(); ++i) {
            ordre[i]->PourChaqueNoeud([&](NoeudCombi& n) { lexies[i].push_back(n.maLexie); });
            std::sort(lexies[i].begin(), lexies[i].end());
            // A repeated lexeme would bring the same bucket in twice below.
            lexies[i].erase(std::unique(lexies[i].begin(), lexies[i].end()), lexies[i].end());
            index[{ordre[i]->monNbNoeuds, lexies[i].back()}].push_back(i);
        }
        std::vector<int> tailles;
        for (Combi* c : ordre)
            if (tailles.empty() || tailles.back() != c->monNbNoeuds) tailles.push_back(c->monNbNoeuds);
        std::vector<Combi*> prototypes;
        std::vector<size_t> candidats;
        for (size_t i = 0; i < ordre.size(); ++i) {
            Combi* p = ordre[i];
            const int prioriteP = records[p];
            bool absorbe = false;
            // Buckets of smaller records, from the largest.
            for (int taille : tailles) {
                if (taille >= p->monNbNoeuds || absorbe) continue;
                candidats.clear();
                for (uint32_t l : lexies[i]) {
                    const auto it = index.find({taille, l});
                    if (it != index.end()) candidats.insert(candidats.end(), it->second.begin(), it->second.end());
                }
                // Candidates come from several lexeme buckets. Within one size, positions in ordre
                // follow decreasing score; sorting restores that order, which the early break
                // below relies on.
                std::sort(candidats.begin(), candidats.end());
                for (size_t j : candidats) {
                    Combi* q = ordre[j];
                    // The bucket is in decreasing score: once p scores more
                    // than 1.3 times q, it does for the rest of the bucket.
                    if (prioriteP == 1 && p->monScore > 1.3f * q->monScore) break;
                    if (p->maRacine->ContientQuelquePart(*q->maRacine)) {
                        q->mesVariantes.push_back(p);
                        // The variant lists live in records shared by several groups, so the ones
                        // filled here are noted to be emptied before the next group.
                        touches.push_back(q);
                        absorbe = true;
                        break;
                    }
                }
            }
            if (!absorbe && prioriteP == 1) prototypes.push_back(p);
        }
        if (prototypes.empty()) {
            for (Combi* c : touches) c->mesVariantes.clear();
            touches.clear();
            continue;
        }
        std::sort(prototypes.begin(), prototypes.end(), AvantParScore);
        std::vector<Prototype>& liste = sortie[cle];
        for (Combi* p : prototypes) {
            Prototype proto;
            proto.combi = p;
            ListeVariantes(p, proto.variantes);
            proto.nbVariantes = static_cast<int32_t>(proto.variantes.size());
            montres.insert(p);
            montres.insert(proto.variantes.begin(), proto.variantes.end());
            liste.push_back(std::move(proto));
        }
        // The count is written through the map's constant key, so it must stay a mutable member
        // that the key's ordering ignores.
        sortie.find(cle)->first.nbPrototypes = static_cast<int32_t>(liste.size());
        // The variants found in this group belong to it alone: a record that
        // extends another in two groups is listed once in each.
        for (Combi* c : touches) c->mesVariantes.clear();
        touches.clear();
    }
    return static_cast<int>(montres.size());
}

}  // namespace

// Reads the records marked for the word's base lexeme, marks the word's nodes in them, files their
// links by sense and group, then picks prototypes. The prototypes hold plain pointers to records
// owned by resultat.combis, so the two must live together.
void DonneesCombi::DonneCombisDuMot(Analex* analex, ResultatCombisMot& resultat, Tas* /*tas*/, Mot* mot,
                                    float* meilleurScore) const
{
    if (meilleurScore) *meilleurScore = 0;
    resultat.Vide();
    ServicesMotCombi* s = DonneServicesMotCombi();
    if (!mot || !s) return;
    const uint32_t propre = s->DonneNoLexie(mot);
    const uint32_t base = s->DonneNoLexieBase(mot);
    const int categorie = s->DonneCategorieCombi(mot);
    const int classe = ClasseDeCategorie(categorie);
    const auto entree = DonneEntreeLexie(classe, base);
    if (!entree) return;
    std::vector<RefCombi> refs;
    if (!DonneCombisLexie(*entree, refs, 0)) return;
    float meilleur = 0;
    for (const RefCombi& r : refs) {
        if (!r.marque) continue;
        std::unique_ptr<Combi> c = LisCombi(analex, r.noCombi, kModeDico);
        if (!c) continue;
        meilleur = std::max(meilleur, c->monScore);
        resultat.combis.push_back(std::move(c));
    }
    if (meilleurScore) *meilleurScore = meilleur;

    // By sense.
    uint32_t alternative = 0;
    if ((categorie == 51 && s->ATrait(mot, 987)) || s->ALectureApparentee(mot))
        if (Mot* apparente = s->DonneLectureApparentee(mot)) alternative = s->DonneNoLexieBase(apparente);
    const std::vector<int> listeSens = s->DonneListeSens(mot);
    // Senses outside 0 to 63 have no bit in the mask and are skipped. The rank is the place in the
    // word's list: senses 4 and 2, in that order, get ranks 1 and 2 and the mask 20.
    uint64_t masqueMot = 0;
    std::map<int, int> rangs;
    for (size_t i = 0; i < listeSens.size(); ++i) {
        const int sens = listeSens[i];
        if (sens < 0 || sens >= 64) continue;
        masqueMot |= uint64_t{1} << sens;
        rangs.emplace(sens, static_cast<int>(i) + 1);
    }
    std::map<SensCombi, GroupesSens> parSens;
    std::map<uint64_t, SensCombi> clesSens;
    // Builds the key of a sense once and reuses it. Sense -1 gives bit 0, the catch-all with rank
    // 99. The returned reference stays valid as the map grows.
    auto sensDe = [&](int sens) -> const SensCombi& {
        const uint64_t bit = sens < 0 ? 0 : uint64_t{1} << sens;
        auto it = clesSens.find(bit);
        if (it != clesSens.end()) return it->second;
        SensCombi k;
        k.bitSens = bit;
        if (sens < 0) {
            ServicesArticlesCombi* a = DonneServicesArticlesCombi();
            k.libelle = a ? a->EtiquetteNiveau(1, "Autres") : "Autres";
            k.rang = 99;
        } else {
            std::string glose = s->DonneGloseSens(mot, sens, 1);
            std::replace(glose.begin(), glose.end(), '\'', '\xD5');
            k.libelle = glose;
            k.rang = rangs[sens];
        }
        return clesSens.emplace(bit, k).first->second;
    };
    // Once a record has matched a sense, later records without one are not filed, since the
    // catch-all is dropped below as soon as another sense exists. They stay in resultat.combis all
    // the same.
    bool sousUnSens = false;
    for (auto& c : resultat.combis) {
        c->maRacine->EffaceMarques();
        uint64_t masque = 0;
        c->maRacine->MarqueMot(base, alternative, propre, static_cast<uint8_t>(classe), masque, false, nullptr);
        const uint64_t communs = masque & masqueMot;
        if (!listeSens.empty() && communs != 0) {
            for (int b = 0; b < 64; ++b)
                if (communs & (uint64_t{1} << b))
                    ParcoursGroupes(parSens[sensDe(b)], *c, *c->maRacine, 0, mesExceptions);
            sousUnSens = true;
        } else if (!sousUnSens) {
            ParcoursGroupes(parSens[sensDe(-1)], *c, *c->maRacine, 0, mesExceptions);
        }
    }
    if (parSens.size() > 1) {
        for (auto it = parSens.begin(); it != parSens.end(); ++it)
            if (it->first.bitSens == 0) {
                parSens.erase(it);
                break;
            }
    }
    for (auto& [cle, groupes] : parSens) {
        CarteGroupes carte;
        const int nb = ChoisisPrototypes(groupes, carte);
        if (nb == 0) continue;
        SensCombi k = cle;
        k.nbCombis = nb;
        resultat.sens.emplace(k, std::move(carte));
    }
}

// Looks for records holding the one to five query words, starting with the shortest records.
// dejaDonnes is both read and extended, so calls sharing one set do not return a record twice.
void DonneesCombi::ChercheCombisMultiMots(Analex* analex, Tas* tas, std::vector<ResultatMultiMots>& resultats,
                                          const std::vector<MotRequeteCombi>& requete,
                                          std::set<int32_t>& dejaDonnes) const
{
    ServicesMotCombi* s = DonneServicesMotCombi();
    const int w = static_cast<int>(requete.size());
    if (!s || w < 1 || w > 5) return;
    for (const MotRequeteCombi& m : requete)
        if (!m.mot) return;

    // The results of the records of exactly g words.
    auto cherche = [&](int g, std::vector<ResultatMultiMots>& sortie) {
        std::vector<std::vector<RefCombi>> listes(static_cast<size_t>(w));
        for (int i = 0; i < w; ++i) {
            Mot* mot = requete[static_cast<size_t>(i)].mot;
            const auto e = DonneEntreeLexie(ClasseDeCategorie(s->DonneCategorieCombi(mot)), s->DonneNoLexieBase(mot));
            if (!e || !DonneCombisLexie(*e, listes[static_cast<size_t>(i)], g)) return;
        }
        // Intersection by record number, the marks kept per word.
        std::vector<size_t> pos(static_cast<size_t>(w), 0);
        // This merge needs the lists in increasing record number, as the cursors never move back.
        // With lists 3, 8, 12 and 8, 9, 12, record 3 fails at the second list, then 8 and 12
        // match.
        for (const RefCombi& r : listes[0]) {
            std::vector<bool> marques(static_cast<size_t>(w));
            bool partout = true;
            for (int i = 0; i < w && partout; ++i) {
                const auto& l = listes[static_cast<size_t>(i)];
                size_t& p = pos[static_cast<size_t>(i)];
                while (p < l.size() && l[p].noCombi < r.noCombi) ++p;
                partout = p < l.size() && l[p].noCombi == r.noCombi;
                if (partout) marques[static_cast<size_t>(i)] = l[p].marque;
            }
            if (!partout || dejaDonnes.count(r.noCombi)) continue;
            std::unique_ptr<Combi> c = LisCombi(analex, r.noCombi, kModeDico);
            if (!c) continue;
            c->maRacine->EffaceMarques();
            int nbMarques = 0;
            for (const MotRequeteCombi& m : requete) {
                uint64_t masque = 0;
                std::string liaison;
                if (m.motLiaison) {
                    liaison = s->DonneForme(m.motLiaison);
                    std::replace(liaison.begin(), liaison.end(), '\'', '\xD5');
                }
                const uint32_t base = s->DonneNoLexieBase(m.mot);
                const int classe = ClasseDeCategorie(s->DonneCategorieCombi(m.mot));
                nbMarques += c->maRacine->MarqueMot(base, 0, s->DonneNoLexie(m.mot), static_cast<uint8_t>(classe),
                                                    masque, false, m.motLiaison ? &liaison : nullptr);
            }
            // The index is searched by class and base lexeme; a required linking word is first
            // taken into account by MarqueMot. A record present in the lists can therefore still
            // fall short of w marks.
            if (nbMarques < w) continue;
            dejaDonnes.insert(r.noCombi);
            ResultatMultiMots res;
            res.noCombi = r.noCombi;
            for (int i = 0; i < w; ++i)
                if (marques[static_cast<size_t>(i)]) res.motsPresents.push_back(requete[static_cast<size_t>(i)].mot);
            OptionsTexteCombi o;
            o.tas = tas;
            o.balises = true;
            for (const MotRequeteCombi& m : requete) o.mots.push_back(m.mot);
            res.texte = TexteCombi(*c, o);
            DonneExempleCombi(*c, res.exemple, res.etendues, res.sources);
            sortie.push_back(std::move(res));
        }
    };

    // A one-word query starts with records of 2 words. The first size that gives results is kept
    // whole, even above five.
    int g = std::max(w, 2);
    for (; g <= 5; ++g) {
        cherche(g, resultats);
        if (!resultats.empty()) break;
    }
    for (++g; g <= 5; ++g) {
        std::vector<ResultatMultiMots> plus;
        // cherche extends dejaDonnes as it goes, so the set is saved and put back when a size is
        // refused, leaving its records available to a later call. With 3 results, 2 more make 5
        // and are kept; a further 1 would make 6 and ends the search.
        std::set<int32_t> donnes = dejaDonnes;
        cherche(g, plus);
        if (resultats.size() + plus.size() > 5) {
            dejaDonnes = donnes;
            break;
        }
        for (auto& r : plus) resultats.push_back(std::move(r));
    }
}

}  // namespace combi2
