#pragma once

namespace fsd {

// Members of one object that link themselves up as they are constructed, so that they can be
// visited later in the order of their declaration. It takes no memory of its own.
template <class Member>
class Chain {
public:
    class Link {
    protected:
        explicit Link(Chain& chain) {
            *chain.end_ = this;
            chain.end_ = &next_;
        }
        Link(const Link&) = delete;

        // Null for the last.
        Member* next() const { return static_cast<Member*>(next_); }

    private:
        friend Chain;
        Link* next_ = nullptr;
    };

    Chain() = default;
    Chain(const Chain&) = delete;

    Member* first() const { return static_cast<Member*>(first_); }
    void ForEach(auto visit) {
        for (Link* link = first_; link; link = link->next_) visit(static_cast<Member&>(*link));
    }

private:
    Link* first_ = nullptr;
    Link** end_ = &first_;
};

}  // namespace fsd
