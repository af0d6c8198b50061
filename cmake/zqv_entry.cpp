// The shared library's own translation unit: everything else comes from zqv_core.
