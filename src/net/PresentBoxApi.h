#pragma once

#include "net/AnswerFields.h"
#include "net/BaseApi.h"

#include <vector>

namespace Network {

/// Lists the present box and receives from it.
class PresentBoxApi : public Api<PresentBoxApi> {
public:
    PresentBoxApi() { keepFieldsThatAnswersLack(); }

    void sendListApi() { send("mailbox/list", getParams()); }
    /// Takes serial ids, joined by commas or as a list.
    void sendReciveApi(const std::string& serialIds);
    void sendReciveApi(const std::vector<std::string>& serialIds);

    const ValueVector& getResponseList() const { return getDataVec(getResponse(), "inbox"); }
    const ValueVector& getResponseHistory() const { return getDataVec(getResponse(), "history"); }
    /// What the last answer handed out.
    const ValueVector& getResponseReceiveList() const { return receiveList_; }
    /// Whether the last receive left something in the box, and whether the holding limit was a reason.
    bool getReciveErr() const { return reciveErr_; }
    bool getReciveErrMax() const { return reciveErrMax_; }

    int getPresentBoxCount() const { return presentBoxCount_; }
    void setPresentBoxCount(int count) { presentBoxCount_ = count; }

private:
    void setup(const ValueMap& answer) override;

    ValueVector receiveList_;
    bool reciveErr_ = false;
    bool reciveErrMax_ = false;
    int presentBoxCount_ = 0;
};

}  // namespace Network
