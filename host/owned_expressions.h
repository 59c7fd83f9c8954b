#pragma once

#include <memory>
#include <new>
#include <utility>

#include "host/abi/study_host.h"
#include "host/host_block.h"
#include "host/study_list.h"

namespace fsd {

// The expressions that a study has made. Each is one block from `HostAllocator` and lives until
// the study is destroyed; they go back in the order in which they were made.
class OwnedExpressions {
public:
    explicit OwnedExpressions(StudyHost& host) : host_(host) {}
    ~OwnedExpressions() {
        for (size_t index = 0; index < entries_.size(); ++index) {
            entries_[index]->DestroyInPlace();
            FreeToHost(host_, entries_[index]);
        }
    }

    // Gives the face that the host may see. On failure nothing is left behind.
    template <class Kind, class... Arguments>
    ValueExpression* Make(Arguments&&... arguments) {
        HostBlock block(host_, sizeof(Owned<Kind>));
        if (!block.get()) _EL_Xlen();
        std::unique_ptr<Owned<Kind>, InPlace> expression(
            new (block.get()) Owned<Kind>(std::forward<Arguments>(arguments)...));
        entries_.Append(expression.get());
        block.Release();
        return expression.release();
    }

private:
    // The first interface of an owned expression, and so the address of its block.
    class Entry {
    public:
        virtual void DestroyInPlace() = 0;

    protected:
        ~Entry() = default;
    };

    template <class Kind>
    class Owned final : public Entry, public Kind {
    public:
        using Kind::Kind;
        void DestroyInPlace() override { this->~Owned(); }
    };

    struct InPlace {
        void operator()(Entry* entry) const { entry->DestroyInPlace(); }
    };

    StudyHost& host_;
    StudyList<Entry*> entries_;
};

}  // namespace fsd
