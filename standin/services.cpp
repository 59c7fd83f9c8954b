#include "standin/services.h"

#include "standin/host_error.h"

namespace fsd::standin {
namespace {

InputProvider* FindInput(auto& inputs, const std::string& name) {
    const auto found = inputs.find(name);
    if (found == inputs.end()) throw HostError("the input " + name + " has not been set");
    return &found->second;
}

}  // namespace

Allocator::Table Allocator::Slots() {
    return Table("HostAllocator")
        .Serve(&HostAllocator::Allocate,
               [](auto& self, size_t size) { return self.ledger_.Allocate(size); })
        .Serve(&HostAllocator::Free, [](auto& self, void* block) { self.ledger_.Free(block); });
}

void Services::Reset() {
    for (const auto& kept : storage_) kept->Reset();
    for (VariableHandle* variable : simple_variables_) variable->ResetToInitialValue();
}

void Services::MoveStorage() {
    for (const auto& kept : storage_) kept->Move();
}

template <class Kept>
auto* Services::Keep() {
    return static_cast<Kept&>(*storage_.emplace_back(std::make_unique<Kept>())).face();
}

Services::Table Services::Slots() {
    const auto keep_handle = [](Services& self, VariableHandle* variable, auto...) {
        self.simple_variables_.push_back(variable);
    };
    return Table("HostServices")
        .Serve(&HostServices::CreateNumberSeries,
               [](Services& self, auto...) { return self.Keep<HostSeries<double>>(); })
        .Serve(&HostServices::CreateTextSeries,
               [](Services& self, auto...) { return self.Keep<HostSeries<StudyText>>(); })
        .Serve(&HostServices::CreateNumberArray,
               [](Services& self, auto...) { return self.Keep<HostArray<double>>(); })
        .Serve(&HostServices::CreateBooleanArray,
               [](Services& self, auto...) { return self.Keep<HostArray<Boolean>>(); })
        .Serve(&HostServices::CreateResultSeries,
               [](Services& self, auto...) { return self.Keep<HostResults>(); })
        .Serve(&HostServices::RegisterNumberVariable, keep_handle)
        .Serve(&HostServices::RegisterBooleanVariable, keep_handle)
        .Serve(&HostServices::RegisterTextVariable, keep_handle)
        .Serve(&HostServices::ConfigureCall, [](auto&, auto...) {})
        .Serve(&HostServices::GetAllocator, [](auto& self) { return self.allocator_.face(); })
        .Serve(&HostServices::FindNumberInput,
               [](auto& self, const char* name) { return FindInput(self.number_inputs_, name); })
        .Serve(&HostServices::FindTextInput,
               [](auto& self, const char* name) { return FindInput(self.text_inputs_, name); });
}

}  // namespace fsd::standin
