#include "integration/trousse/LecteurMembreJSON.h"

#include "platform/foundation/JSON.h"

namespace integ {

namespace {

class Parcours {
public:
    explicit Parcours(std::string_view texte) : t_(texte) {}

    LecteurMembreJSON::Resultat Membre(const std::vector<std::string>& chemin)
    {
        LecteurMembreJSON::Resultat r;
        if (chemin.empty()) return r;
        for (std::size_t niveau = 0; niveau < chemin.size(); ++niveau) {
            Blancs();
            if (i_ >= t_.size() || t_[i_] != '{') {
                // The text itself is no object; a value on the path is none.
                r.objet = niveau > 0;
                return r;
            }
            ++i_;
            Blancs();
            if (i_ < t_.size() && t_[i_] == '}') {
                r.objet = true;
                return r;
            }
            for (;;) {
                Blancs();
                std::string nom;
                if (!Nom(nom)) return r;
                Blancs();
                if (i_ >= t_.size() || t_[i_] != ':') return r;
                ++i_;
                Blancs();
                if (nom == chemin[niveau]) break;
                if (!SauteValeur()) return r;
                Blancs();
                if (i_ >= t_.size()) return r;
                const char c = t_[i_++];
                if (c == '}') {
                    r.objet = true;
                    return r;
                }
                if (c != ',') return r;
            }
        }
        const std::size_t debut = i_;
        if (!SauteValeur()) return r;
        auto valeur = plat::JSON::Lis(t_.substr(debut, i_ - debut));
        if (!valeur) return r;
        r.objet = true;
        r.valeur = std::move(valeur);
        return r;
    }

private:
    void Blancs()
    {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
    }
    // Past a string at i_ (its opening quote); false when it is not closed.
    bool SauteChaine()
    {
        ++i_;
        while (i_ < t_.size()) {
            const char c = t_[i_];
            if (c == '\\') {
                i_ += 2;
            } else {
                ++i_;
                if (c == '"') return true;
            }
        }
        return false;
    }
    // A member's name, its escapes decoded.
    bool Nom(std::string& nom)
    {
        if (i_ >= t_.size() || t_[i_] != '"') return false;
        const std::size_t debut = i_;
        if (!SauteChaine()) return false;
        const std::string_view brut = t_.substr(debut + 1, i_ - debut - 2);
        if (brut.find('\\') == std::string_view::npos) {
            nom.assign(brut);
            return true;
        }
        const auto lu = plat::JSON::Lis(t_.substr(debut, i_ - debut));
        if (!lu || !lu->EstChaine()) return false;
        nom = lu->DonneChaine();
        return true;
    }
    bool SauteValeur()
    {
        if (i_ >= t_.size()) return false;
        const char c = t_[i_];
        if (c == '"') return SauteChaine();
        if (c == '{' || c == '[') {
            std::size_t profondeur = 0;
            while (i_ < t_.size()) {
                const char d = t_[i_];
                if (d == '"') {
                    if (!SauteChaine()) return false;
                    continue;
                }
                ++i_;
                if (d == '{' || d == '[') {
                    ++profondeur;
                } else if (d == '}' || d == ']') {
                    if (--profondeur == 0) return true;
                }
            }
            return false;
        }
        const std::size_t debut = i_;
        while (i_ < t_.size() && t_[i_] != ',' && t_[i_] != '}' && t_[i_] != ']' && t_[i_] != ' ' && t_[i_] != '\t' &&
               t_[i_] != '\n' && t_[i_] != '\r')
            ++i_;
        return i_ > debut;
    }

    std::string_view t_;
    std::size_t i_ = 0;
};

}  // namespace

LecteurMembreJSON::Resultat LecteurMembreJSON::Membre(std::string_view texte, const std::vector<std::string>& chemin)
{
    return Parcours(texte).Membre(chemin);
}

}  // namespace integ
