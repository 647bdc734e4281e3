import hypothesis

import tarnvell

# The generated cases are kept nowhere: the tests write no files beside them.
hypothesis.settings.register_profile("tarnvell", database=None)
hypothesis.settings.load_profile("tarnvell")


def pytest_report_header(config):
    return f"tarnvell {tarnvell.__version__} from {tarnvell.__file__}"
