#pragma once
// Pasteboards of the process: the general one, the find pasteboard, the
// services pasteboard (what a service was given), the drag pasteboard and
// pasteboards by name. Each holds data per type (bytes) and counts its
// changes; declaring types empties it. Pasteboards live in the process; an
// observer (a back end that mirrors the general one on the desktop's
// clipboard) is told of every change.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace plat::ui {

class PressePapiers {
public:
    static constexpr const char* kTypeRTF = "public.rtf";
    static constexpr const char* kTypeTexte = "public.utf8-plain-text";
    static constexpr const char* kTypeHTML = "public.html";

    static PressePapiers& General();
    static PressePapiers& Recherche();
    static PressePapiers& Services();
    static PressePapiers& Glisser();
    // The pasteboard of a name (made on first use, never freed).
    static PressePapiers& DeNom(const std::string& nom);

    explicit PressePapiers(std::string nom) : nom_(std::move(nom)) {}
    PressePapiers(const PressePapiers&) = delete;
    PressePapiers& operator=(const PressePapiers&) = delete;

    const std::string& Nom() const { return nom_; }
    // Empties the pasteboard and declares the types it will hold; answers
    // the new change count.
    long DeclareTypes(const std::vector<std::string>& types);
    // Sets the data of a type (declared or not: it is added).
    void MetsDonnees(const std::string& type, std::string donnees);
    std::optional<std::string> Donnees(const std::string& type) const;
    std::vector<std::string> Types() const;
    long CompteChangements() const;
    void Vide() { DeclareTypes({}); }
    // The plain text (the data of kTypeTexte), none when it has none; put
    // alone, it replaces what the pasteboard held.
    std::optional<std::string> Chaine() const { return Donnees(kTypeTexte); }
    void MetsChaine(const std::string& texte);

    // Told after each change (declared types, data set), on the thread
    // that made it and outside the pasteboard's lock; empty for none.
    using Observateur = std::function<void(PressePapiers&)>;
    void MetsObservateur(Observateur observateur);

private:
    void Previens();

    Observateur observateur_;
    std::string nom_;
    mutable std::mutex mutex_;
    std::vector<std::string> types_;
    std::map<std::string, std::string> donnees_;
    long changements_ = 0;
};

}  // namespace plat::ui
