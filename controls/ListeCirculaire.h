#pragma once
// A ring of objects addressed by an absolute element number: the element of
// number k sits at ring position (k + head − first) modulo the count.
// Moving the window (scroll) changes head and first together, so an element
// that stays visible keeps its object. An empty ring lends null.

#include <cstdint>
#include <memory>
#include <vector>

template <class T>
class ListeCirculaire {
public:
    ListeCirculaire() = default;
    explicit ListeCirculaire(uint32_t taille) : maTailleDeListe(taille) {}
    virtual ~ListeCirculaire() = default;

    // Inserts at the head (ignored, and the element dropped, when full).
    void ajouteElement(std::unique_ptr<T> element)
    {
        if (monTableau.size() >= maTailleDeListe) return;
        monTableau.insert(monTableau.begin() + maTeteDeListe, std::move(element));
        maTeteDeListe = static_cast<uint32_t>((uint64_t{maTeteDeListe} + 1) % monTableau.size());
    }
    // The element of number k (lent); null for an empty ring.
    T* preteElement(uint32_t k) const
    {
        if (monTableau.empty()) return nullptr;
        return monTableau[Position(int64_t{k} + maTeteDeListe - int64_t{monPremierNoElement})].get();
    }
    // Moves the window by d elements.
    void scroll(int32_t d)
    {
        monPremierNoElement = static_cast<uint32_t>(int64_t{monPremierNoElement} + d);
        if (!monTableau.empty()) maTeteDeListe = Position(int64_t{maTeteDeListe} + d);
    }
    uint32_t premierNoElement() const { return monPremierNoElement; }
    void setPremierNoElement(uint32_t n) { monPremierNoElement = n; }
    uint32_t taille() const { return maTailleDeListe; }
    // Raises the capacity (a smaller value is ignored).
    virtual void setTaille(uint32_t n)
    {
        if (n > maTailleDeListe) maTailleDeListe = n;
    }
    uint32_t tete() const { return maTeteDeListe; }
    size_t NombreElements() const { return monTableau.size(); }

protected:
    void MetsTailleBrute(uint32_t n) { maTailleDeListe = n; }

private:
    // A remainder between 0 and count − 1, also for a negative value.
    uint32_t Position(int64_t v) const
    {
        const int64_t n = static_cast<int64_t>(monTableau.size());
        int64_t r = v % n;
        if (r < 0) r += n;
        return static_cast<uint32_t>(r);
    }

    uint32_t maTailleDeListe = 0;
    uint32_t maTeteDeListe = 0;
    uint32_t monPremierNoElement = 0;
    std::vector<std::unique_ptr<T>> monTableau;
};

// A ring filled with copies of a prototype: growing it makes new copies.
// The copy is made by the prototype's Copie() when it has one (a copy that
// fails is not added), else by its copy constructor.
template <class T>
class BassinCirculaire : public ListeCirculaire<T> {
public:
    BassinCirculaire() = default;
    BassinCirculaire(uint32_t n, std::shared_ptr<const T> prototype)
    {
        setPrototype(std::move(prototype));
        setTaille(n);
    }
    const std::shared_ptr<const T>& prototype() const { return monPrototype; }
    void setPrototype(std::shared_ptr<const T> p) { monPrototype = std::move(p); }

    void setTaille(uint32_t n) override
    {
        const uint32_t m = this->taille();
        if (m >= n) return;
        this->MetsTailleBrute(n);
        if (!monPrototype) return;
        for (uint32_t i = m; i < n; ++i) {
            auto copie = Copie(*monPrototype);
            if (copie) this->ajouteElement(std::move(copie));
        }
    }

private:
    static std::unique_ptr<T> Copie(const T& p)
    {
        if constexpr (requires { p.Copie(); })
            return p.Copie();
        else
            return std::make_unique<T>(p);
    }

    std::shared_ptr<const T> monPrototype;
};
