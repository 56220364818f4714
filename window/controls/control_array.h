// A control array: members reached by index, design-time members added by
// the layout, run-time copies made from member 0. Every member gets the
// array's click binding.
#pragma once

#include <QString>
#include <functional>
#include <map>

template <class T>
class ControlArray {
 public:
  explicit ControlArray(QString name) : name_(std::move(name)) {}

  // The binding every member present and to come gets.
  void Bind(std::function<void(T*)> bind) {
    bind_ = std::move(bind);
    for (auto& [i, m] : members_) bind_(m);
  }
  void Add(int index, T* member) {
    member->setObjectName(MemberName(index));
    member->SetIndex(index);
    members_[index] = member;
    if (bind_) bind_(member);
  }
  // A hidden copy of member 0 under the next index, the member count.
  T* Load() {
    int index = Count();
    T* copy = T::CloneOf(*members_.at(0));
    Add(index, copy);
    return copy;
  }
  T* operator[](int index) const {
    auto it = members_.find(index);
    return it == members_.end() ? nullptr : it->second;
  }
  int Count() const { return static_cast<int>(members_.size()); }
  // Lowest index first.
  const std::map<int, T*>& Members() const { return members_; }
  QString MemberName(int index) const { return QStringLiteral("%1(%2)").arg(name_).arg(index); }

 private:
  QString name_;
  std::map<int, T*> members_;
  std::function<void(T*)> bind_;
};
