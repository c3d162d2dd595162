#pragma once
// What the collection view asks of its item views and of the objects it
// shows: an item view shows one object and knows its collection view; an
// object may be told when it becomes or stops being the selection.
#include <memory>

class QCCollectionView;

// An object of a collection (a thumbnail's record...).
class QCObjetCollection {
public:
    virtual ~QCObjetCollection() = default;
    // Told when the object becomes (true) or stops being (false) the
    // selection; nothing by default.
    virtual void setSelected(bool) {}
};

// The protocol of the item views (mixed into a view class).
class QCCollectionItemView {
public:
    virtual ~QCCollectionItemView() = default;
    virtual void setObjetConnectay(std::shared_ptr<QCObjetCollection> objet) = 0;
    virtual const std::shared_ptr<QCObjetCollection>& objetConnectay() const = 0;
    virtual void setCollectionView(QCCollectionView* vue) = 0;
    virtual QCCollectionView* collectionView() const = 0;
};
