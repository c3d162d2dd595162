#include "hostplugins/courriel/ImplInterfaceCourrielleur.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

namespace {

using Texte = std::u16string;

Texte Unites(const UniChaine& u)
{
    return Texte(u.Vue());
}

Texte Unites(const std::string& utf8)
{
    return Unites(UniChaine(utf8, UniChaine::kCodageUTF8));
}

UniChaine EnUni(const Texte& t)
{
    return UniChaine(t.data(), static_cast<int>(std::min<std::size_t>(t.size(), INT_MAX)));
}

// The units of [debut, fin) of `t`, both cut to its length.
Texte Morceau(const Texte& t, std::size_t debut, std::size_t fin)
{
    if (debut >= t.size() || fin <= debut) return Texte();
    return t.substr(debut, std::min(fin, t.size()) - debut);
}

}  // namespace

ImplInterfaceCourrielleur::ImplInterfaceCourrielleur(const std::string& identifiant)
    : InterfaceCourrielleur(identifiant), mesFinsDeLigne{"\n", "\r", "\r"}
{}

UniChaine ImplInterfaceCourrielleur::DonneTexteAComparer() const
{
    return DonneTexteDuCourrielFiltray();
}

UniChaine ImplInterfaceCourrielleur::DonneTexteDuCourrielFiltray() const
{
    UniChaine texte = DonneTexteDuCourriel();
    FiltreTexteReportay(texte);
    return texte;
}

bool ImplInterfaceCourrielleur::DevineSorteTexteReportay(const UniChaine& texte,
                                                         OptionCourrielleur::eSorteTexteReportay& sorte) const
{
    sorte = OptionCourrielleur::eAucunTexteReportay;
    if (!TrouvePrefixeLigneTexteReportay(texte)) return false;
    sorte = OptionCourrielleur::eTexteReportayPrefixe;
    return true;
}

void ImplInterfaceCourrielleur::PrendsMentionPieceJointe(const UniChaine& mention)
{
    maMentionPieceJointe = mention;
}

UniChaine ImplInterfaceCourrielleur::DonneMentionPieceJointe() const
{
    return maMentionPieceJointe;
}

void ImplInterfaceCourrielleur::FiltreTexteReportay(UniChaine& /*texte*/) const {}

bool ImplInterfaceCourrielleur::TrouveProchainLigne(const UniChaine& texte, const UniChaine& prefixe,
                                                    unsigned& position, unsigned debut) const
{
    const std::u16string_view t = texte.Vue();
    const Texte p = Unites(prefixe);
    for (const std::string& fin : mesFinsDeLigne) {
        const std::size_t i = t.find(Unites(fin) + p, debut);
        if (i != std::u16string_view::npos && i <= UINT_MAX) {
            position = static_cast<unsigned>(i);
            return true;
        }
    }
    return false;
}

bool ImplInterfaceCourrielleur::TrouveSeparateurTexteReportay(const UniChaine& texte) const
{
    const std::u16string_view t = texte.Vue();
    for (const std::string& separateur : mesSeparateurs) {
        const Texte s = Unites(separateur);
        if (t.find(s) != std::u16string_view::npos) {
            monMotifReportay = EnUni(s);
            return true;
        }
    }
    return false;
}

bool ImplInterfaceCourrielleur::TrouvePrefixeLigneTexteReportay(const UniChaine& texte) const
{
    const std::u16string_view t = texte.Vue();
    for (const std::string& prefixe : mesPrefixes) {
        const Texte p = Unites(prefixe);
        for (const std::string& fin : mesFinsDeLigne)
            if (t.find(Unites(fin) + p) != std::u16string_view::npos) {
                monMotifReportay = EnUni(p);
                return true;
            }
    }
    return false;
}

namespace {

// The lines of `t` cut at "\n", without a "\r" before it.
std::vector<Texte> Lignes(const Texte& t)
{
    std::vector<Texte> lignes;
    std::size_t debut = 0;
    while (debut <= t.size()) {
        std::size_t fin = t.find(u'\n', debut);
        if (fin == Texte::npos) fin = t.size();
        std::size_t finSansRetour = fin;
        if (finSansRetour > debut && t[finSansRetour - 1] == u'\r') --finSansRetour;
        lignes.push_back(Morceau(t, debut, finSansRetour));
        debut = fin + 1;
    }
    return lignes;
}

// A tab, or the whole run of two spaces or more, that opens a line holding
// more than blanks; empty otherwise.
Texte Indentation(const Texte& ligne)
{
    if (ligne.find_first_not_of(u" \t") == Texte::npos) return Texte();
    if (ligne[0] == u'\t') return Texte(u"\t");
    const std::size_t espaces = ligne.find_first_not_of(u' ');
    return espaces >= 2 ? ligne.substr(0, espaces) : Texte();
}

bool FinitParDeuxPoints(const Texte& ligne)
{
    const std::size_t dernier = ligne.find_last_not_of(u" \t\u00A0");
    return dernier != Texte::npos && ligne[dernier] == u':';
}

}  // namespace

bool ImplInterfaceCourrielleur::TrouveIndentationTexteReportay(const UniChaine& texte) const
{
    const std::vector<Texte> lignes = Lignes(Unites(texte));
    for (std::size_t i = 0; i + 2 < lignes.size(); ++i) {
        if (!FinitParDeuxPoints(lignes[i])) continue;
        const Texte retrait = Indentation(lignes[i + 1]);
        if (retrait.empty()) continue;
        const Texte& suivante = lignes[i + 2];
        if (suivante.compare(0, retrait.size(), retrait) != 0 || Indentation(suivante).empty()) continue;
        monMotifReportay = EnUni(retrait);
        return true;
    }
    return false;
}

// The line end just before the separator goes with it: the text keeps the
// p − 1 units before a separator found at p (none when it opens the text).
// An empty pattern cuts nothing.
void ImplInterfaceCourrielleur::FiltreTexteSeparay(UniChaine& texte) const
{
    const Texte motif = Unites(monMotifReportay);
    if (motif.empty()) return;
    const Texte t = Unites(texte);
    const std::size_t p = t.find(motif);
    if (p == Texte::npos) return;
    texte = EnUni(t.substr(0, p == 0 ? 0 : p - 1));
}

// From a = 0, each "\n" + pattern found at b: the text before it (from a,
// without the "\n" and a "\r" before it) is kept, and the quoted line from
// b to the next "\n" is skipped; that "\n" stays for what follows. A quoted
// line without a later "\n" runs to the end. Without any quoted line, or
// when nothing would be left, the text is unchanged.
void ImplInterfaceCourrielleur::FiltreTexteLigneIndentay(UniChaine& texte) const
{
    const Texte motif = u"\n" + Unites(monMotifReportay);
    const Texte t = Unites(texte);
    Texte resultat;
    std::size_t a = 0;
    while (a < t.size()) {
        const std::size_t b = t.find(motif, a);
        if (b == Texte::npos) break;
        if (b > a) {
            std::size_t fin = b;
            if (fin > a && t[fin - 1] == u'\r') --fin;
            resultat += Morceau(t, a, fin);
            a = b;
            continue;
        }
        const std::size_t suivante = t.find(u'\n', a + motif.size());
        a = suivante == Texte::npos ? t.size() : suivante;
    }
    if (a > 0 && a < t.size()) resultat += t.substr(a);
    if (!resultat.empty()) texte = EnUni(resultat);
}

// The same walk with every line end of the list: the text before a quoted
// line is kept up to the line end that starts it; the quoted line is
// skipped to the next line end after its line end and pattern, which stays.
void ImplInterfaceCourrielleur::FiltreTexteLigneChainePrefix(UniChaine& texte) const
{
    const Texte t = Unites(texte);
    const std::size_t longueurMotif = monMotifReportay.Vue().size();
    const UniChaine sansPrefixe;
    Texte resultat;
    std::size_t a = 0;
    while (a < t.size()) {
        unsigned b = 0;
        if (!TrouveProchainLigne(texte, monMotifReportay, b, static_cast<unsigned>(a))) break;
        if (b > a) {
            resultat += Morceau(t, a, b);
            a = b;
            continue;
        }
        const std::size_t depuis = a + longueurMotif + 1;
        unsigned suivante = 0;
        if (depuis >= t.size() || !TrouveProchainLigne(texte, sansPrefixe, suivante, static_cast<unsigned>(depuis))) {
            a = t.size();
            break;
        }
        a = suivante;
    }
    if (a > 0 && a < t.size()) resultat += t.substr(a);
    if (!resultat.empty()) texte = EnUni(resultat);
}

void ImplInterfaceCourrielleur::FiltreTexteReportayInclus(UniChaine& texte) const
{
    const Texte bloc = Unites(monTexteInclus);
    if (bloc.empty()) return;
    Texte t = Unites(texte);
    const std::size_t p = t.find(bloc);
    if (p != Texte::npos) t.erase(p, bloc.size());
    // The block's lines, split at every line end of the list.
    Texte finsDeLigne;
    for (const std::string& fin : mesFinsDeLigne) finsDeLigne += Unites(fin);
    std::size_t depuis = 0;
    std::size_t debutLigne = 0;
    while (debutLigne <= bloc.size()) {
        std::size_t finLigne = bloc.find_first_of(finsDeLigne, debutLigne);
        if (finLigne == Texte::npos) finLigne = bloc.size();
        const Texte ligne = Morceau(bloc, debutLigne, finLigne);
        if (!ligne.empty()) {
            const std::size_t trouve = t.find(ligne, depuis);
            if (trouve != Texte::npos) {
                t.erase(trouve, ligne.size());
                depuis = trouve;
            }
        }
        debutLigne = finLigne + 1;
    }
    texte = EnUni(t);
}

// The header line runs from the unit after its line end L to the next line
// end E (or the text's end); the text keeps [0, L) and [E, end).
void ImplInterfaceCourrielleur::FiltreLigne(UniChaine& texte, const UniChaine& nomEntete,
                                            const UniChaine& partieRequise) const
{
    unsigned l = 0;
    if (!TrouveProchainLigne(texte, nomEntete, l, 0)) return;
    const Texte t = Unites(texte);
    unsigned e = 0;
    std::size_t fin = t.size();
    if (l + 1u < t.size() && TrouveProchainLigne(texte, UniChaine(), e, l + 1u)) fin = e;
    const Texte ligne = Morceau(t, l + 1u, fin);
    const Texte requis = Unites(partieRequise);
    if (!requis.empty() && ligne.find(requis) == Texte::npos) return;
    texte = EnUni(t.substr(0, l) + (fin < t.size() ? t.substr(fin) : Texte()));
}

void ImplInterfaceCourrielleur::FiltreTexteEntete(UniChaine& texte) const
{
    const struct {
        const char* nom;
        const char* requis;
    } entetes[] = {{"From:", "@"}, {"To:", "@"}, {"Sent:", ""}, {"Subject:", ""}};
    for (const auto& e : entetes)
        FiltreLigne(texte, UniChaine(e.nom, UniChaine::kCodageUTF8), UniChaine(e.requis, UniChaine::kCodageUTF8));
}
