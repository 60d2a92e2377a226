// Late binding through IDispatch: a member is looked up by name at every call
// (GetIDsOfNames) and invoked with the arguments as VARIANTs, as a script would.
#include "platform/win32/dispatch.h"

#include "platform/win32/win.h"

#include <oaidl.h>
#include <oleauto.h>

#include <vector>

#include "platform/win32/com_error.h"
#include "platform/win32/wide.h"

namespace platform::win32 {

namespace {

// A VARIANT that clears itself.
struct OwnedVariant {
    VARIANT v;
    // VariantInit here makes the destructor's VariantClear valid even for a VARIANT that is never
    // filled; copying is deleted because two copies would free the same BSTR or release the same
    // interface twice.
    OwnedVariant() { VariantInit(&v); }
    ~OwnedVariant() { VariantClear(&v); }
    OwnedVariant(const OwnedVariant&) = delete;
    OwnedVariant& operator=(const OwnedVariant&) = delete;
};

class DispatchObject;

// Declared ahead because Invoke converts with them before their definitions further down.
void ToVariant(const Variant& value, VARIANT& out);
Variant FromVariant(VARIANT& value);

// Holds one reference to the IDispatch it is given and releases it on destruction, so whoever
// constructs it must hand over a reference already counted for it.
class DispatchObject : public AutomationObject {
public:
    explicit DispatchObject(IDispatch* dispatch) : dispatch_(dispatch) {}
    ~DispatchObject() override {
        if (dispatch_) {
            dispatch_->Release();
        }
    }
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

    // Borrowed pointer without AddRef; ToVariant adds its own reference before putting it in an
    // argument.
    [[nodiscard]] IDispatch* Dispatch() const { return dispatch_; }

    // A property with arguments (Cells(1, 2)) is read as scripts read it: as a
    // property or a method, whichever the object offers.
    Variant Get(const std::u16string& name, const std::vector<Variant>& args) override {
        return Invoke(name, DISPATCH_PROPERTYGET | DISPATCH_METHOD, args, nullptr);
    }
    void Put(const std::u16string& name, const std::vector<Variant>& args, const Variant& value) override {
        Invoke(name, DISPATCH_PROPERTYPUT, args, &value);
    }
    Variant Call(const std::u16string& name, const std::vector<Variant>& args) override {
        return Invoke(name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args, nullptr);
    }

private:
    // Looks the member's DISPID up by name on every call and throws AutomationError on any
    // failure, so callers never see an HRESULT.
    Variant Invoke(const std::u16string& name, WORD flags, const std::vector<Variant>& args, const Variant* value);

    IDispatch* dispatch_;
};

// The object's own description is preferred, after the deferred fill-in has filled the EXCEPINFO;
// its strings belong to the caller and are freed before the throw.
[[noreturn]] void Fail(HRESULT hr, const EXCEPINFO* info) {
    if (hr == DISP_E_EXCEPTION && info) {
        EXCEPINFO filled = *info;
        if (filled.pfnDeferredFillIn) {
            filled.pfnDeferredFillIn(&filled);
        }
        std::u16string description = filled.bstrDescription ? FromWide(filled.bstrDescription) : u"";
        // With scode 0 and wCode 1000, ComErrorMessage receives 1000.
        HRESULT code = filled.scode != 0 ? filled.scode : static_cast<HRESULT>(filled.wCode);
        SysFreeString(filled.bstrDescription);
        SysFreeString(filled.bstrSource);
        SysFreeString(filled.bstrHelpFile);
        throw AutomationError(description.empty() ? ComErrorMessage(code) : description);
    }
    throw AutomationError(ComErrorMessage(hr));
}

Variant DispatchObject::Invoke(const std::u16string& name, WORD flags, const std::vector<Variant>& args,
                               const Variant* value) {
    DISPID id = 0;
    // GetIDsOfNames takes a non-const name array, hence the cast; the name is only read.
    LPOLESTR names[] = {const_cast<LPOLESTR>(Wide(name))};
    HRESULT hr = dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) {
        Fail(hr, nullptr);
    }
    // IDispatch takes the arguments last first; a put's value goes in front of them.
    std::vector<OwnedVariant> params(args.size() + (value ? 1 : 0));
    // For Put("Cells", {1, 2}, v) the order is v, 2, 1.
    std::size_t k = 0;
    if (value) {
        ToVariant(*value, params[k++].v);
    }
    for (auto it = args.rbegin(); it != args.rend(); ++it) {
        ToVariant(*it, params[k++].v);
    }
    // DISPPARAMS wants a plain VARIANT array, which the OwnedVariant vector is not declared to be.
    std::vector<VARIANT> raw(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
        raw[i] = params[i].v;  // shallow: `params` keeps ownership
    }
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS dp{};
    dp.rgvarg = raw.empty() ? nullptr : raw.data();
    dp.cArgs = static_cast<UINT>(raw.size());
    // IDispatch requires a property put to name its value argument DISPID_PROPERTYPUT.
    if (value) {
        dp.rgdispidNamedArgs = &putId;
        dp.cNamedArgs = 1;
    }
    OwnedVariant result;
    EXCEPINFO info{};
    UINT badArg = 0;
    // A put asks for no result, so `result` stays empty and FromVariant returns no value.
    hr = dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &dp, value ? nullptr : &result.v, &info, &badArg);
    if (FAILED(hr)) {
        Fail(hr, &info);
    }
    return FromVariant(result.v);
}

// A string is copied into a new BSTR owned by `out`; an object that is not a DispatchObject, or
// has no interface, leaves `out` empty (VT_EMPTY).
void ToVariant(const Variant& value, VARIANT& out) {
    VariantInit(&out);
    if (const bool* b = std::get_if<bool>(&value)) {
        out.vt = VT_BOOL;
        out.boolVal = *b ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (const std::int32_t* i = std::get_if<std::int32_t>(&value)) {
        out.vt = VT_I4;
        out.lVal = *i;
    } else if (const double* d = std::get_if<double>(&value)) {
        out.vt = VT_R8;
        out.dblVal = *d;
    } else if (const std::u16string* s = std::get_if<std::u16string>(&value)) {
        out.vt = VT_BSTR;
        out.bstrVal = SysAllocStringLen(Wide(*s), static_cast<UINT>(s->size()));
    } else if (const auto* o = std::get_if<std::shared_ptr<AutomationObject>>(&value)) {
        auto* object = dynamic_cast<DispatchObject*>(o->get());
        if (object && object->Dispatch()) {
            out.vt = VT_DISPATCH;
            out.pdispVal = object->Dispatch();
            out.pdispVal->AddRef();
        }
    } else {
        // No value: an optional argument left out.
        out.vt = VT_ERROR;
        out.scode = DISP_E_PARAMNOTFOUND;
    }
}

// `value` is not cleared here; its owner clears it, which is why a returned interface gets its own
// AddRef before being wrapped.
Variant FromVariant(VARIANT& value) {
    switch (value.vt) {
        case VT_EMPTY:
        case VT_NULL: return std::monostate{};
        case VT_BOOL: return value.boolVal != VARIANT_FALSE;
        // Small integer kinds widen to int32; unsigned 32-bit and wider kinds fall through to the
        // double conversion below.
        case VT_I1: return static_cast<std::int32_t>(value.cVal);
        case VT_UI1: return static_cast<std::int32_t>(value.bVal);
        case VT_I2: return static_cast<std::int32_t>(value.iVal);
        case VT_UI2: return static_cast<std::int32_t>(value.uiVal);
        case VT_I4: return static_cast<std::int32_t>(value.lVal);
        case VT_INT: return static_cast<std::int32_t>(value.intVal);
        case VT_BSTR: return FromWide(value.bstrVal, SysStringLen(value.bstrVal));
        case VT_DISPATCH:
            if (!value.pdispVal) {
                return std::monostate{};
            }
            value.pdispVal->AddRef();
            return WrapDispatch(value.pdispVal);
        default: break;
    }
    // Everything numeric that is left (floating point, currency, dates, wide
    // integers) is read as a double; anything else as its text.
    OwnedVariant converted;
    // VT_UI4 4000000000, which int32 cannot hold, comes back as 4000000000.0.
    if (SUCCEEDED(VariantChangeType(&converted.v, &value, 0, VT_R8))) {
        return converted.v.dblVal;
    }
    if (SUCCEEDED(VariantChangeType(&converted.v, &value, 0, VT_BSTR))) {
        return FromWide(converted.v.bstrVal, SysStringLen(converted.v.bstrVal));
    }
    // A value that converts to neither number nor text comes back as no value.
    return std::monostate{};
}

}  // namespace

// Takes over the caller's reference without AddRef; a null pointer gives an object whose
// Dispatch() is null.
std::shared_ptr<AutomationObject> WrapDispatch(void* dispatch) {
    return std::make_shared<DispatchObject>(static_cast<IDispatch*>(dispatch));
}

}  // namespace platform::win32
